/*
 * Builds the program's windows once, in a fixed order, owns each through a unique_ptr, and
 * publishes those other code reaches through global pointers. The start window is made first
 * because every later window is given a pointer to it, and some are given its members as well
 * (values, data, version, template folder). Teardown runs in reverse: each global is cleared
 * before its window is destroyed, so no global points at a destroyed window.
 */
#include "app/OknaProgramu.h"

#include "app/ModulDanych.h"
#include "charts/ObrazySzablonow.h"
#include "app/PobierzZdjecie.h"
#include "charts/Q_Projekt.h"

#include "app/TFormDostep.h"
#include "app/TFormEdycjaDanych.h"
#include "app/TFormListaOsobVX.h"
#include "app/TFormGedcomImport.h"
#include "app/TFormOProgramie.h"
#include "app/TFormSzablon.h"
#include "app/TFormSzablony.h"
#include "app/TFormUstawieniaVX.h"
#include "app/TFormWyborTestuVX.h"
#include "app/TFormZadaniaForm.h"
#include "app/TFormZnacznik.h"
#include "app/TWywodPrzodkowForm.h"
#include "app/TfrmPreview.h"

#include <QFile>

TFormZadaniaForm *FormZadaniaForm = nullptr;
TFormOProgramie *FormOProgramie = nullptr;
TFormUstawieniaVX *FormUstawieniaVX = nullptr;

OknaProgramu::OknaProgramu(const QString &kodJezyka)
{
    m_zadania = std::make_unique<TFormZadaniaForm>(kodJezyka);
    FormZadaniaForm = m_zadania.get();
    m_modulDanych = std::make_unique<ModulDanych>(m_zadania.get());
    m_dostep = std::make_unique<TFormDostep>(m_zadania.get());
    m_wyborTestu = std::make_unique<TFormWyborTestuVX>(m_zadania->Wartosci, m_zadania->Dane, m_zadania.get());
    FormWyborTestuVX = m_wyborTestu.get();
    m_listaOsob = std::make_unique<TFormListaOsobVX>(m_zadania->Dane, m_zadania.get());
    FormListaOsobVX = m_listaOsob.get();
    m_gedcom = std::make_unique<TFormGedcomImport>(m_zadania.get());
    // Comes after both the data module and the GEDCOM import window exist, since the start
    // window's data takes its two readers from them.
    m_zadania->Dane.UstawCzytniki(m_modulDanych->CzytnikXml(), m_gedcom->CzytnikGedcom());
    m_edycjaDanych = std::make_unique<TFormEdycjaDanych>(m_zadania.get());
    FormEdycjaDanych = m_edycjaDanych.get();
    m_podglad = std::make_unique<TfrmPreview>(m_zadania.get());
    frmPreview = m_podglad.get();
    m_oProgramie = std::make_unique<TFormOProgramie>(m_zadania->WersjaProgramu, m_zadania.get());
    FormOProgramie = m_oProgramie.get();
    m_wywod = std::make_unique<TWywodPrzodkowForm>(m_zadania.get());
    WywodPrzodkowForm = m_wywod.get();
    m_szablony = std::make_unique<TFormSzablony>(m_zadania->FolderSzablonow, m_zadania.get());
    FormSzablony = m_szablony.get();
    m_ustawienia = std::make_unique<TFormUstawieniaVX>(m_zadania.get());
    FormUstawieniaVX = m_ustawienia.get();
    m_edytorSzablonu = std::make_unique<TFormSzablon>(m_zadania.get());
    FormSzablon = m_edytorSzablonu.get();
    m_znacznik = std::make_unique<TFormZnacznik>(m_zadania.get());
    FormZnacznik = m_znacznik.get();
    // Photos in project files go through PobierzZdjecie only while the windows live; the
    // destructor removes this hook before anything else.
    Q_Projekt::UstawPobieranieZdjec([](const QString &odnosnik) { return PobierzZdjecie(odnosnik); });
}

OknaProgramu::~OknaProgramu()
{
    Q_Projekt::UstawPobieranieZdjec({});
    FormZnacznik = nullptr;
    m_znacznik.reset();
    FormSzablon = nullptr;
    m_edytorSzablonu.reset();
    FormUstawieniaVX = nullptr;
    m_ustawienia.reset();
    FormSzablony = nullptr;
    m_szablony.reset();
    WywodPrzodkowForm = nullptr;
    m_wywod.reset();
    FormOProgramie = nullptr;
    m_oProgramie.reset();
    frmPreview = nullptr;
    m_podglad.reset();
    FormEdycjaDanych = nullptr;
    m_edycjaDanych.reset();
    m_gedcom.reset();
    FormListaOsobVX = nullptr;
    m_listaOsob.reset();
    FormWyborTestuVX = nullptr;
    m_wyborTestu.reset();
    m_dostep.reset();
    m_modulDanych.reset();
    FormZadaniaForm = nullptr;
    // The start window goes last, because the other windows were given it, and some of them its
    // members, when they were made.
    m_zadania.reset();
    // The deciphered template picture is only needed while a chart window draws.
    QFile::remove(PlikOdszyfrowanegoTla());
}
