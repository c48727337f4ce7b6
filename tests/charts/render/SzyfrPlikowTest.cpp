/*
 * Tests for file encryption: the key derived from a password, encryption in 1000-byte blocks that
 * continue one key stream, round trips including in place, and failures that leave the target file
 * untouched. They also cover refusing sources that are not regular files or are too large, and
 * refusing a decrypted template picture whose content does not start like a JPEG. Each failure
 * test pre-fills the target with "stare" and reads it back to prove nothing was written.
 */
#include "charts/Rc4.h"
#include "charts/SzyfrPlikow.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

const QByteArray DomyslneHaslo("%^&*_478ZXCV");

QByteArray wzorzec(int n)
{
    QByteArray dane(n, Qt::Uninitialized);
    for (int i = 0; i < n; ++i)
        dane[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
    return dane;
}

bool zapisz(const QString &sciezka, const QByteArray &dane)
{
    QFile f(sciezka);
    // True only if every byte was written.
    return f.open(QIODevice::WriteOnly) && f.write(dane) == dane.size();
}

QByteArray wczytaj(const QString &sciezka)
{
    QFile f(sciezka);
    // A failed read returns a marker that differs from every expected content here, so the
    // comparison fails instead of matching an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

TEST(SzyfrPlikow, KluczIStrumienDomyslnegoHasla)
{
    const QByteArray klucz = KluczSzyfruObrazow(DomyslneHaslo);
    // Pins the derived key to fixed bytes, so any change in key derivation fails here.
    EXPECT_EQ(klucz.toHex(), "a96e396ae69ec904cbb1d46869c2ac66");

    QByteArray strumien(16, '\0');
    Rc4 rc4(klucz);
    // Processing zero bytes pins the first sixteen bytes this key produces.
    rc4.przetworz(strumien.data(), strumien.size());
    EXPECT_EQ(strumien.toHex(), "f58259fc57a99d7b661afcacbd3b9c45");

    EXPECT_FALSE(HasloObrazowSzablonow().isEmpty());
}

TEST(SzyfrPlikow, SzyfrujeJednymStrumieniemIOdszyfrowujeBezZmian)
{
    QTemporaryDir dir;
    const QString jawny = dir.filePath("a.jpg"), szyfr = dir.filePath("a.shp"), wynik = dir.filePath("b.jpg");
    // Sizes cover an empty file, one byte, both sides of the 1000-byte block edge, and two and a
    // half blocks.
    for (int n : {0, 1, 999, 1000, 1001, 2500}) {
        SCOPED_TRACE(n);
        const QByteArray dane = wzorzec(n);
        ASSERT_TRUE(zapisz(jawny, dane));
        ASSERT_TRUE(ZaszyfrujPlik(jawny, szyfr, DomyslneHaslo));

        // Blocks of 1000 bytes continue one key stream over the whole file.
        QByteArray oczekiwane = dane;
        // One `Rc4` run over the whole buffer. Equal output shows that each block continues the
        // stream instead of restarting it.
        Rc4(KluczSzyfruObrazow(DomyslneHaslo)).przetworz(oczekiwane.data(), oczekiwane.size());
        EXPECT_EQ(wczytaj(szyfr), oczekiwane);

        ASSERT_TRUE(OdszyfrujPlik(szyfr, wynik, DomyslneHaslo));
        EXPECT_EQ(wczytaj(wynik), dane);
    }
}

TEST(SzyfrPlikow, InneHasloDajeInneBajtyTejSamejDlugosci)
{
    QTemporaryDir dir;
    const QByteArray dane = wzorzec(1500);
    ASSERT_TRUE(zapisz(dir.filePath("a"), dane));
    ASSERT_TRUE(ZaszyfrujPlik(dir.filePath("a"), dir.filePath("b"), DomyslneHaslo));
    // Decryption does not check the password, so it succeeds and only the bytes differ.
    ASSERT_TRUE(OdszyfrujPlik(dir.filePath("b"), dir.filePath("c"), "zle"));
    const QByteArray zle = wczytaj(dir.filePath("c"));
    EXPECT_EQ(zle.size(), dane.size());
    EXPECT_NE(zle, dane);
}

TEST(SzyfrPlikow, PlikMozeBycPrzetworzonyWMiejscu)
{
    QTemporaryDir dir;
    const QString plik = dir.filePath("a");
    ASSERT_TRUE(zapisz(plik, wzorzec(2500)));
    // Source and target are the same path, for both directions.
    ASSERT_TRUE(ZaszyfrujPlik(plik, plik, DomyslneHaslo));
    EXPECT_NE(wczytaj(plik), wzorzec(2500));
    ASSERT_TRUE(OdszyfrujPlik(plik, plik, DomyslneHaslo));
    EXPECT_EQ(wczytaj(plik), wzorzec(2500));
}

TEST(SzyfrPlikow, BledyNieRuszajaCelu)
{
    QTemporaryDir dir;
    const QString zrodlo = dir.filePath("a"), cel = dir.filePath("cel");
    ASSERT_TRUE(zapisz(zrodlo, wzorzec(10)));
    ASSERT_TRUE(zapisz(cel, "stare"));

    struct Przypadek { QString zrodlo, cel; QByteArray haslo; };
    const Przypadek przypadki[] = {
        {zrodlo, cel, QByteArray()},                  // no password
        {QString(), cel, DomyslneHaslo},              // no source
        {zrodlo, QString(), DomyslneHaslo},           // no target
        {dir.filePath("brak"), cel, DomyslneHaslo},   // missing source
        {zrodlo, dir.filePath("brak/cel"), DomyslneHaslo}, // target folder missing
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.zrodlo.toStdString() + " -> " + p.cel.toStdString());
        // Each case must fail in both directions and leave "stare" in the target.
        EXPECT_FALSE(OdszyfrujPlik(p.zrodlo, p.cel, p.haslo));
        EXPECT_FALSE(ZaszyfrujPlik(p.zrodlo, p.cel, p.haslo));
        EXPECT_EQ(wczytaj(cel), "stare");
    }
}

TEST(SzyfrPlikow, TylkoZwyklePlikiNieWiekszeNizObrazSzablonu)
{
    // A pipe would wait for a writer and a device never ends; a file larger
    // than any template picture (sparse here) is no picture either.
    QTemporaryDir dir;
    const QString potok = dir.filePath("potok.shp"), duzy = dir.filePath("duzy.shp"), cel = dir.filePath("cel");
    // A named pipe: opening it for reading would block until a writer appears.
    ASSERT_EQ(::mkfifo(QFile::encodeName(potok).constData(), 0600), 0);
    QFile f(duzy);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // A sparse file one byte past 64 MiB.
    ASSERT_TRUE(f.resize(64 * 1024 * 1024 + 1));
    f.close();
    ASSERT_TRUE(zapisz(cel, "stare"));
    // A pipe, an endless device, a directory and the oversized file.
    for (const QString &zrodlo : {potok, QStringLiteral("/dev/zero"), dir.path(), duzy}) {
        SCOPED_TRACE(zrodlo.toStdString());
        EXPECT_FALSE(OdszyfrujPlik(zrodlo, cel, DomyslneHaslo));
        EXPECT_FALSE(OdszyfrujObrazSzablonu(zrodlo, cel, DomyslneHaslo));
        EXPECT_FALSE(ZaszyfrujPlik(zrodlo, cel, DomyslneHaslo));
        EXPECT_EQ(wczytaj(cel), "stare");
    }
}

TEST(SzyfrPlikow, ObrazSzablonuMusiZaczynacSieJakJpeg)
{
    QTemporaryDir dir;
    const QString jawny = dir.filePath("jawny"), szyfr = dir.filePath("szyfr"), cel = dir.filePath("cel");
    const QByteArray jpeg = QByteArray("\xFF\xD8\xFF\xE0", 4) + wzorzec(3000);
    // Only the first input begins with the JPEG start bytes; the pattern alone and a two-byte
    // prefix do not.
    for (const QByteArray &dane : {jpeg, wzorzec(3000), QByteArray("\xFF\xD8", 2)}) {
        ASSERT_TRUE(zapisz(jawny, dane));
        ASSERT_TRUE(ZaszyfrujPlik(jawny, szyfr, DomyslneHaslo));
        ASSERT_TRUE(zapisz(cel, "stare"));
        EXPECT_EQ(OdszyfrujObrazSzablonu(szyfr, cel, DomyslneHaslo), dane == jpeg);
        // Accepted data is written unchanged, and rejected data leaves the old target.
        EXPECT_EQ(wczytaj(cel), dane == jpeg ? dane : QByteArray("stare"));
    }
}
