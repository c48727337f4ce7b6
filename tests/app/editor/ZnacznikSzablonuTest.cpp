/*
 * Checks how a band dragged on a template ends as a marker. Too thin a band does nothing, and a
 * new number adds a frame. An existing number first asks whether to change the frame, then whether
 * to set its outline. The marker dialog is a lambda here, so each case sees exactly what was
 * offered and chooses the answer.
 */
#include "tests/app/AppTestSupport.h"
#include "app/ZnacznikSzablonu.h"

#include <tuple>

namespace {

class ZnacznikSzablonuTest : public AppTest
{
protected:
    /// A template with the person frames 1, 2 and 3.
    static Q_Szablon trzyRamki()
    {
        // Frame 3 alone has a second rectangle (380, 280, 240, 90) and display type 0; the change
        // cases check that both survive.
        Q_Szablon s;
        s.Items = {Q_Ramka(1, 3, 100, 100, 200, 50, -1, -1, -1, -1, false),
                   Q_Ramka(2, 3, 100, 300, 200, 50, -1, -1, -1, -1, false),
                   Q_Ramka(3, 0, 400, 300, 200, 50, 380, 280, 240, 90, false)};
        return s;
    }

    /// A dialog that records what it was offered and hands back the proposal
    /// with the number, type and box the test chose (number 0: the proposed one).
    DialogZnacznika dialog(int numer, int typ = 1, bool pionowo = false)
    {
        return [this, numer, typ, pionowo](const DaneZnacznika &d) {
            oferowane.push_back(d);
            // Starts from the offered data, so X, Y, W and H go back as proposed.
            DaneZnacznika wynik = d;
            if (numer != 0)
                wynik.Numer = numer;
            wynik.Typ = typ;
            wynik.Pionowo = pionowo;
            return std::optional<DaneZnacznika>(wynik);
        };
    }

    static auto prostokat(const Q_Ramka &r) { return std::make_tuple(r.X, r.Y, r.W, r.H); }
    static auto drugi(const Q_Ramka &r) { return std::make_tuple(r.cX, r.cY, r.cW, r.cH); }

    std::vector<DaneZnacznika> oferowane;
};

TEST_F(ZnacznikSzablonuTest, ABandWithoutWidthOrHeightOffersNothing)
{
    Q_Szablon s = trzyRamki();
    // Zero width, zero height and an empty band: none of them reaches the dialog.
    for (const ZaznaczenieSzablonu pasmo : {ZaznaczenieSzablonu{100, 100, 100, 300}, ZaznaczenieSzablonu{100, 100, 300, 100},
                                            ZaznaczenieSzablonu{}})
        EXPECT_EQ(ZakonczZaznaczenie(s, pasmo, dialog(0)), WynikZnacznika::Nic);
    EXPECT_TRUE(oferowane.empty());
    EXPECT_EQ(s.LiczbaRamek(), 3);
}

TEST_F(ZnacznikSzablonuTest, ANewBandProposesTheNextNumberAndBecomesAFrame)
{
    struct Przypadek { ZaznaczenieSzablonu pasmo; bool pionowo; std::tuple<int, int, int, int> ramka; };
    const Przypadek przypadki[] = {
        {{10, 400, 70, 1000}, false, {10, 400, 60, 600}},
        // A vertical frame: lower-left corner at the band's bottom, its length the band's height.
        {{10, 400, 70, 1000}, true, {10, 1000, 600, 60}},
        // Dragged up and to the left: the same frame as the other way round.
        {{70, 1000, 10, 400}, true, {10, 1000, 600, 60}},
    };
    for (const Przypadek &p : przypadki) {
        Q_Szablon s = trzyRamki();
        oferowane.clear();
        EXPECT_EQ(ZakonczZaznaczenie(s, p.pasmo, dialog(0, 5, p.pionowo)), WynikZnacznika::NowaRamka);
        ASSERT_EQ(oferowane.size(), 1u);
        // With frames 1, 2 and 3 present, 4 is proposed.
        EXPECT_EQ(oferowane[0].Numer, 4);
        // The offer is the band normalised to its top-left corner with positive width 60 and
        // height 600, whichever way it was dragged.
        EXPECT_EQ(std::make_tuple(oferowane[0].X, oferowane[0].Y, oferowane[0].W, oferowane[0].H),
                  std::make_tuple(10, 400, 60, 600));
        ASSERT_EQ(s.LiczbaRamek(), 4);
        const Q_Ramka r = s.PobierzRamke(3);
        EXPECT_EQ(r.Id, 4);
        EXPECT_EQ(r.Typ, 5);
        EXPECT_EQ(r.Vertical, p.pionowo);
        EXPECT_EQ(prostokat(r), p.ramka);
        EXPECT_FALSE(r.MaDrugiProstokat());
        // A new frame gets no second rectangle, so each of its four values is -1.
        EXPECT_EQ(drugi(r), std::make_tuple(-1, -1, -1, -1));
    }
    EXPECT_TRUE(ui.questions.isEmpty());
}

TEST_F(ZnacznikSzablonuTest, AnExistingNumberAsksBeforeChangingTheFrameOrItsOutline)
{
    const ZaznaczenieSzablonu pasmo{10, 400, 70, 1000};
    struct Przypadek { QList<Answer> odpowiedzi; bool pionowo; WynikZnacznika wynik; std::tuple<int, int, int, int> ramka, obrys; };
    // Yes to the first question replaces the rectangle and keeps the outline. No or Cancel leads
    // to the second question, where Yes puts the band into the outline and keeps the rectangle.
    // Two Noes change nothing.
    const Przypadek przypadki[] = {
        {{Answer::Yes}, false, WynikZnacznika::ZmienionaRamka, {10, 400, 60, 600}, {380, 280, 240, 90}},
        {{Answer::Yes}, true, WynikZnacznika::ZmienionaRamka, {10, 1000, 600, 60}, {380, 280, 240, 90}},
        {{Answer::No, Answer::Yes}, true, WynikZnacznika::Obrys, {400, 300, 200, 50}, {10, 400, 60, 600}},
        {{Answer::Cancel, Answer::Yes}, false, WynikZnacznika::Obrys, {400, 300, 200, 50}, {10, 400, 60, 600}},
        {{Answer::No, Answer::No}, false, WynikZnacznika::Nic, {400, 300, 200, 50}, {380, 280, 240, 90}},
    };
    for (const Przypadek &p : przypadki) {
        Q_Szablon s = trzyRamki();
        ui.questions.clear();
        ui.answers = p.odpowiedzi;
        EXPECT_EQ(ZakonczZaznaczenie(s, pasmo, dialog(3, 4, p.pionowo)), p.wynik);
        EXPECT_TRUE(ui.allAnswersUsed());
        ASSERT_EQ(s.LiczbaRamek(), 3);
        const Q_Ramka r = s.PobierzRamke(2);
        EXPECT_EQ(prostokat(r), p.ramka);
        EXPECT_EQ(drugi(r), p.obrys);
        EXPECT_EQ(r.Typ, 0) << "the display type stays";
        // Vertical follows the dialog only when the frame itself was changed.
        EXPECT_EQ(r.Vertical, p.wynik == WynikZnacznika::ZmienionaRamka && p.pionowo);
    }
    // The questions are cleared for each case, so these two come from the last case, which asks
    // both.
    ASSERT_EQ(ui.questions.size(), 2);
    EXPECT_EQ(ui.questions[0].text, QStringLiteral("Zmienić dane?"));
    EXPECT_EQ(ui.questions[1].text, QStringLiteral("Czy wstawić obrys?"));
    EXPECT_EQ(ui.questions[1].title, QStringLiteral("Uwaga"));
}

TEST_F(ZnacznikSzablonuTest, CancellingTheDialogChangesNothing)
{
    Q_Szablon s = trzyRamki();
    const auto anuluj = [](const DaneZnacznika &) { return std::optional<DaneZnacznika>(); };
    // A dialog that returns no value ends the band without asking anything.
    EXPECT_EQ(ZakonczZaznaczenie(s, {10, 400, 70, 1000}, anuluj), WynikZnacznika::Nic);
    EXPECT_EQ(s.LiczbaRamek(), 3);
    EXPECT_TRUE(ui.questions.isEmpty());
}

} // namespace
