// What decoding takes, measured: each picture is drawn at a frame's size in
// a child process whose address space is held to a limit over what it took
// before. A decode that takes more fails to allocate there. Bombs are
// refused within a few megabytes, before anything is reserved; real large
// pictures are drawn within what their format needs (a progressive JPEG's
// coefficients, an interlaced PNG's pixels), plain rows within a few rows.
#include "tests/support/ZdjeciaNaPokaz.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <functional>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool PodSanitizerem = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool PodSanitizerem = true;
#else
constexpr bool PodSanitizerem = false;
#endif
#else
constexpr bool PodSanitizerem = false;
#endif

const QByteArray Czerwony("\xDC\x1E\x1E", 3), Niebieski("\x1E\x1E\xDC", 3);

} // namespace

TEST(PamiecDekodowania, DzieckoPodLimitemPrzestrzeniAdresowej)
{
    if (PodSanitizerem)
        GTEST_SKIP() << "a sanitizer's shadow memory takes more address space than any limit";
    const QByteArray zlib = qCompress(QByteArray(64, '\0')).mid(4);
    const struct
    {
        const char *nazwa;
        std::function<QByteArray()> dane;
        int megabajty; // the limit over what the child took before
        const char *wynik;
    } przypadki[] = {
        {"bomba_progresywna.jpg",
         [] { return JpegDeklarujacy(JpegPolowek({64, 48}, Czerwony, Niebieski, true, true), {12000, 12000}); }, 8,
         "TXT_ZDJECIE_NIEPELNE"},
        {"bomba_przeplot.png", [&] { return PngDeklarujacy({6000, 6000}, 8, zlib, true); }, 8, "TXT_ZDJECIE_NIEPELNE"},
        {"bomba_rle.bmp", [] { return BmpRleDeklarujacy({14000, 14000}); }, 8, "TXT_ZDJECIE_NIEPELNE"},
        // 144 MB of coefficients, 144 MB of pixels; rows alone for the rest.
        {"progresywny_24mpx_444.jpg", [] { return JpegPolowek({6000, 4000}, Czerwony, Niebieski, true, true); }, 200,
         "obraz"},
        {"herb_przeplot.png",
         [] { return PngZWiersza({6000, 6000}, 8, 6, WierszPolowek(6000, Czerwony + '\xFF', Niebieski + '\xFF'), {}, true); },
         200, "obraz"},
        {"zwykly_24mpx.jpg", [] { return JpegPolowek({6000, 4000}, Czerwony, Niebieski, false, false); }, 24, "obraz"},
        {"skan_a4_v5.bmp", [] { return BmpPolowek({4960, 7016}, Czerwony, Niebieski); }, 24, "obraz"},
    };
    QTemporaryDir katalog;
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        const QString plik = katalog.filePath(QLatin1String(p.nazwa));
        {
            QFile f(plik);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(p.dane());
        }
        QProcess dziecko;
        dziecko.start(QStringLiteral(ARVELIN_DEKODOWANIE_POD_LIMITEM),
                      {plik, QStringLiteral("300"), QStringLiteral("200"), QString::number(p.megabajty)});
        ASSERT_TRUE(dziecko.waitForFinished(120'000));
        const QByteArray wyjscie = dziecko.readAllStandardOutput();
        EXPECT_EQ(dziecko.exitStatus(), QProcess::NormalExit) << wyjscie.constData();
        EXPECT_EQ(dziecko.exitCode(), 0) << wyjscie.constData();
        EXPECT_TRUE(wyjscie.startsWith(p.wynik)) << wyjscie.constData();
    }
}
