/*
 * Tests loading and saving project files, the list of photos that cannot be drawn and how it is
 * reported, and the questions asked before leaving a changed project or reloading its data. The ui
 * object records messages and questions, and returns queued answers.
 */
#include "tests/app/AppTestSupport.h"
#include "app/ProjektWywodu.h"
#include "tests/app/chartwin/WykresTestowy.h"

#include "charts/ZdjecieDoRysowania.h"
#include "platform/KnownFolders.h"

#include <QImage>

#include <functional>

namespace {

class ProjektWywoduTest : public AppTest
{
};

TEST_F(ProjektWywoduTest, OpensOnlyReadableFilesOfABuiltInTemplate)
{
    const QString folder = KnownFolders::templatesFolder();
    const auto zapisz = [&](const QString &nazwa, const QString &tekst) {
        // Project files are written as UTF-16LE with a BOM, one key=value pair per CRLF line.
        zapiszPlik(sciezka(nazwa), encoded(tekst, Encoding::Utf16LEBom));
        return sciezka(nazwa);
    };
    // A missing file, a file without Project_Szablon, a template number of 15 and a non-numeric
    // number all give nullptr. Template 3 below loads.
    EXPECT_EQ(WczytajProjekt(sciezka(QStringLiteral("brak.pdr")), folder), nullptr);
    EXPECT_EQ(WczytajProjekt(zapisz(QStringLiteral("bez.pdr"), QStringLiteral("Project_Name=A\r\n")), folder), nullptr);
    EXPECT_EQ(WczytajProjekt(zapisz(QStringLiteral("obcy.pdr"), QStringLiteral("Project_Szablon=15\r\n")), folder),
              nullptr);
    EXPECT_EQ(WczytajProjekt(zapisz(QStringLiteral("zly.pdr"), QStringLiteral("Project_Szablon=x\r\n")), folder),
              nullptr);

    const auto projekt = WczytajProjekt(
        zapisz(QStringLiteral("dobry.pdr"), QStringLiteral("Project_Szablon=3\r\nProject_Name=Nowak\r\n")), folder);
    ASSERT_NE(projekt, nullptr);
    EXPECT_EQ(projekt->Name, QStringLiteral("Nowak"));
    EXPECT_EQ(projekt->PlikProjektu, sciezka(QStringLiteral("dobry.pdr")));
    EXPECT_EQ(projekt->SzablonProjektu.ID, 3);
    EXPECT_EQ(projekt->SzablonProjektu.FolderSzablonow, folder);
    EXPECT_GT(projekt->SzablonProjektu.LiczbaRamek(), 0);
    // None of the refused loads above showed a message either.
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(ProjektWywoduTest, SaveFailureIsReported)
{
    auto projekt = projektTestowy(szablonTestowy(sciezka(QString())), sciezka(QStringLiteral("a.pdr")));
    EXPECT_TRUE(ZapiszProjekt(*projekt));
    EXPECT_TRUE(QFileInfo::exists(projekt->PlikProjektu));
    // The folder brak does not exist, so the save fails. The error is then expected to name the
    // file.
    projekt->PlikProjektu = sciezka(QStringLiteral("brak/a.pdr"));
    EXPECT_FALSE(ZapiszProjekt(*projekt));
    ASSERT_EQ(ui.messageKeys(), QStringList{QStringLiteral("TXT_BLAD_ZAPISU_PROJEKTU")});
    EXPECT_TRUE(ui.messages.first().text.contains(projekt->PlikProjektu));
    EXPECT_EQ(ui.messages.first().kind, MessageKind::Error);
}

TEST_F(ProjektWywoduTest, PhotosThatCannotBeShownAreThoseOfShownFramesWhoseFilesFail)
{
    QImage obraz(30, 40, QImage::Format_RGB32);
    obraz.fill(Qt::red);
    ASSERT_TRUE(obraz.save(sciezka(QStringLiteral("jest.png"))));
    zapiszPlik(sciezka(QStringLiteral("tekst.jpg")), "to nie jest obraz");
    const QString brak = sciezka(QStringLiteral("brak.jpg"));
    // Only frames that show a photo and whose local file is missing or unreadable are listed. A
    // type-4 frame, a web address, an empty path and an object with a text are all skipped. An
    // object without text is checked like a person.
    const struct { int id; int typ; const char *linia; QString zdjecie; bool niedostepne; } ramki[] = {
        {1, 3, "", sciezka(QStringLiteral("jest.png")), false},
        {2, 3, "", brak, true},
        {3, 4, "", brak, false},  // a frame of this kind shows no photo
        {4, 3, "", QStringLiteral("https://zdjecia.example/a.jpg"), false},  // no file to look for
        {5, 3, "", sciezka(QStringLiteral("tekst.jpg")), true},
        {6, 3, "", QString(), false},
        {100, 0, "napis", brak, false},  // an object with a text shows the text
        {101, 0, "", brak, true},
    };
    Q_Szablon szablon = szablonTestowy(sciezka(QString()));
    szablon.Items.clear();
    auto projekt = projektTestowy(szablon, sciezka(QStringLiteral("a.pdr")));
    projekt->UsunRamkiDane();
    PominieteZdjecia oczekiwane;
    for (const auto &r : ramki) {
        projekt->SzablonProjektu.Items << Q_Ramka(r.id, r.typ, 10, 10 + 100 * r.id, 200, 60, -1, -1, -1, -1, false);
        Q_RamkaDane d;
        d.ID = r.id;
        d.Line1 = QString::fromLatin1(r.linia);
        d.Picture = r.zdjecie;
        projekt->DodajRamkeDane(d);
        if (r.niedostepne)
            oczekiwane.append({r.id, r.zdjecie, ZdjecieDoRysowania(r.zdjecie).powod()});
    }
    const PominieteZdjecia niedostepne = NiedostepneZdjecia(*projekt);
    ASSERT_EQ(niedostepne.size(), oczekiwane.size());
    for (qsizetype i = 0; i < niedostepne.size(); ++i) {
        SCOPED_TRACE(niedostepne[i].ramka);
        EXPECT_EQ(niedostepne[i].ramka, oczekiwane[i].ramka);
        EXPECT_EQ(niedostepne[i].plik, oczekiwane[i].plik);
        // A reason converts to false when it holds an error. The key must match what
        // ZdjecieDoRysowania reports for the same path.
        EXPECT_FALSE(niedostepne[i].powod);
        EXPECT_EQ(niedostepne[i].powod.Klucz, oczekiwane[i].powod.Klucz);
    }
    EXPECT_EQ(niedostepne.first().powod.Klucz, QStringLiteral("TXT_ZDJECIE_BRAK_PLIKU"));

    ZglosNiedostepneZdjecia(NiedostepneZdjecia(*projekt));
    ASSERT_EQ(ui.messageKeys(), QStringList{QStringLiteral("TXT_ZDJECIA_PROJEKTU_NIEDOSTEPNE")});
    EXPECT_EQ(ui.messages.first().kind, MessageKind::Information);
    projekt->UsunRamkiDane();
    // With no data left, the list is empty and no second message is shown.
    ZglosNiedostepneZdjecia(NiedostepneZdjecia(*projekt));
    EXPECT_EQ(ui.messages.size(), 1) << "nothing to tell, nothing said";
}

TEST_F(ProjektWywoduTest, LeavingAChangedProjectAsksFirst)
{
    // An unchanged project is left without asking. Yes saves once, and leaving is allowed only if
    // that save succeeded. No leaves without saving, and Cancel stays.
    const struct { bool zmieniony; std::optional<Answer> odpowiedz; bool zapisano; bool wolno; int zapisow; } przypadki[] = {
        {false, std::nullopt, true, true, 0},
        {true, Answer::Yes, true, true, 1},
        {true, Answer::Yes, false, false, 1},
        {true, Answer::No, true, true, 0},
        {true, Answer::Cancel, true, false, 0},
    };
    for (const auto &p : przypadki) {
        ui.questions.clear();
        if (p.odpowiedz)
            ui.answers = {*p.odpowiedz};
        int zapisow = 0;
        const bool wolno = MoznaPorzucicProjekt(p.zmieniony, [&] {
            ++zapisow;
            return p.zapisano;
        });
        EXPECT_EQ(wolno, p.wolno);
        EXPECT_EQ(zapisow, p.zapisow);
        EXPECT_EQ(ui.questionKeys(),
                  p.odpowiedz ? QStringList{QStringLiteral("TXT_ZAMKNIJ_PROJEKT")} : QStringList());
        if (p.odpowiedz) {
            EXPECT_EQ(ui.questions.first().title, gJezyk.Pobierz(QStringLiteral("TXT_UWAGA")));
        }
    }
}

TEST_F(ProjektWywoduTest, DataReloadDecision)
{
    // The question is asked only when both numbers are set, even if they are equal; Yes reloads.
    // An unset old number reloads without asking, and an unset new number never reloads.
    const struct { int stary; int nowy; std::optional<Answer> odpowiedz; bool wynik; } przypadki[] = {
        {5, 7, Answer::Yes, true}, {5, 5, Answer::No, false}, {5, 5, Answer::Cancel, false},
        {-1, 7, std::nullopt, true}, {5, -1, std::nullopt, false}, {-1, -1, std::nullopt, false},
    };
    for (const auto &p : przypadki) {
        ui.questions.clear();
        if (p.odpowiedz)
            ui.answers = {*p.odpowiedz};
        EXPECT_EQ(PrzeladowacDane(p.stary, p.nowy), p.wynik) << p.stary << " " << p.nowy;
        EXPECT_EQ(ui.questionKeys(), p.odpowiedz ? QStringList{QStringLiteral("TXT_ZMIANA_DANYCH")} : QStringList());
        if (p.odpowiedz) {
            EXPECT_EQ(ui.questions.first().defaultAnswer, Answer::No) << "Enter keeps the frames as they are";
        }
    }
}

} // namespace
