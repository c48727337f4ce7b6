/*
 * Creates the data module and the start-up progress dialog, publishes both through globals while
 * this object lives, and hands out the XML reader as a callable.
 */
#include "app/ModulDanych.h"

#include "charts/PomocnikiZdjec.h"
#include "import/xml/TDM.h"
#include "app/TFormWczytywanieDanych.h"

TDM *DM = nullptr;

ModulDanych::ModulDanych(QWidget *rodzicOkna)
    : m_dm(std::make_unique<TDM>()),
      m_okno(std::make_unique<TFormWczytywanieDanych>(rodzicOkna))
{
    DM = m_dm.get();
    FormWczytywanieDanych = m_okno.get();
    m_dm->UstawSondeRozmiaruZdjecia(OdczytajRozmiarZdjecia);
    m_dm->UstawOknoPostepu([] {
        auto okno = std::make_unique<TFormWczytywanieDanych>();
        okno->show();
        return okno;
    });
}

ModulDanych::~ModulDanych()
{
    FormWczytywanieDanych = nullptr;
    DM = nullptr;
}

CzytnikDanych ModulDanych::CzytnikXml() const
{
    TDM *dm = m_dm.get();
    // The reader holds only the module's raw pointer, so it may be called only while this object
    // lives.
    return [dm](QMBaza &baza, const QString &plik) { dm->LoadBazaXML(baza, plik); };
}
