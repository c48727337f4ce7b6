#include "app/LadowanieDanych.h"

#include "model/Globals.h"
#include "platform/KnownFolders.h"
#include "app/Komunikaty.h"
#include "app/ObslugaBledow.h"
#include "model/Pliki.h"
#include "model/QMBaza.h"

#include <QFileInfo>

LadowanieDanych::LadowanieDanych() = default;

LadowanieDanych::~LadowanieDanych()
{
    usunBaze();
}

void LadowanieDanych::UstawCzytniki(CzytnikDanych xml, CzytnikDanych gedcom)
{
    m_czytnikXml = std::move(xml);
    m_czytnikGedcom = std::move(gedcom);
}

void LadowanieDanych::UstawPlikDanych(const QString &sciezka)
{
    if (sciezka == m_plikDanych)
        return;
    m_plikDanych = sciezka;
    OdswiezListeOsob = true;
    usunBaze();
}

const CzytnikDanych *LadowanieDanych::czytnik(const QString &plik)
{
    const QString rozszerzenie = QFileInfo(KnownFolders::localPath(plik)).suffix().toUpper();
    if (rozszerzenie == QLatin1String("QM") || rozszerzenie == QLatin1String("QM8")) {
        gFolderMultimediow = KnownFolders::joinPath(QFileInfo(KnownFolders::localPath(plik)).path(),
                                                    QStringLiteral("multimedia/"));
        return &m_czytnikXml;
    }
    if (rozszerzenie == QLatin1String("GED")) {
        // A GEDCOM file has no media folder of its own; one left from an XML export would mislead.
        gFolderMultimediow.clear();
        return &m_czytnikGedcom;
    }
    return nullptr;
}

void LadowanieDanych::LoadBazaDanych()
{
    if (!m_baza) {
        if (m_plikDanych.isEmpty()) {
            PokazKomunikat(QStringLiteral("TXT_WYBIERZ_PLIK"));
            return;
        }
        if (!PlikIstnieje(m_plikDanych)) {
            PokazKomunikat(QStringLiteral("TXT_BRAK_PLIKU"), m_plikDanych);
            return;
        }
        // The GEDCOM form imports into the current database, so the new one is current before a reader fills it.
        m_baza = std::make_unique<QMBaza>();
        gBaza = m_baza.get();
        gCicheWczytywanie = true;
        const CzytnikDanych *wybrany = czytnik(m_plikDanych);
        if (!wybrany || !*wybrany) {
            usunBaze();
            PokazKomunikat(QStringLiteral("TXT_KOM_NIEZNANY_FORMAT"), m_plikDanych);
            return;
        }
        try {
            (*wybrany)(*m_baza, m_plikDanych);
        } catch (...) {
            // A half-filled database would pass for the file's data: drop it
            // and say which file failed and why. The file is in a format the
            // program reads, so no other format is suggested.
            usunBaze();
            const QString powod = OpisBledu(std::current_exception());
            const QString klucz = QStringLiteral("TXT_KOM_BLAD_ODCZYTU_DANYCH");
            uiServices().showMessage(MessageKind::Error, klucz,
                                     TekstKomunikatu(klucz, m_plikDanych) + QStringLiteral("\n\n") + powod);
            return;
        }
    }
    if (m_baza->LiczbaOsob() == 0) {
        usunBaze();
        PokazKomunikat(QStringLiteral("TXT_BRAK_DANYCH_W_PLIKU"), m_plikDanych);
    }
}

void LadowanieDanych::usunBaze()
{
    if (gBaza == m_baza.get())
        gBaza = nullptr;
    m_baza.reset();
}
