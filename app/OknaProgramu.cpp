#include "OknaProgramu.h"

#include "PobierzZdjecie.h"
#include "Q_Projekt.h"

#include "TFormDostep.h"
#include "TFormEdycjaDanych.h"
#include "TFormOProgramie.h"
#include "TFormUstawieniaVX.h"
#include "TFormZadaniaForm.h"
#include "TWywodPrzodkowForm.h"
#include "TfrmPreview.h"

TFormZadaniaForm *FormZadaniaForm = nullptr;
TFormOProgramie *FormOProgramie = nullptr;
TFormUstawieniaVX *FormUstawieniaVX = nullptr;

OknaProgramu::OknaProgramu(const QString &kodJezyka)
{
    m_zadania = std::make_unique<TFormZadaniaForm>(kodJezyka);
    FormZadaniaForm = m_zadania.get();
    m_dostep = std::make_unique<TFormDostep>(m_zadania.get());
    FormDostep = m_dostep.get();
    m_edycjaDanych = std::make_unique<TFormEdycjaDanych>(m_zadania.get());
    FormEdycjaDanych = m_edycjaDanych.get();
    m_podglad = std::make_unique<TfrmPreview>(m_zadania.get());
    frmPreview = m_podglad.get();
    m_oProgramie = std::make_unique<TFormOProgramie>(m_zadania->WersjaProgramu, m_zadania.get());
    FormOProgramie = m_oProgramie.get();
    m_wywod = std::make_unique<TWywodPrzodkowForm>(m_zadania.get());
    WywodPrzodkowForm = m_wywod.get();
    m_ustawienia = std::make_unique<TFormUstawieniaVX>(m_zadania.get());
    FormUstawieniaVX = m_ustawienia.get();
    Q_Projekt::UstawPobieranieZdjec([](const QString &odnosnik) { return PobierzZdjecie(odnosnik); });
}

OknaProgramu::~OknaProgramu()
{
    Q_Projekt::UstawPobieranieZdjec({});
    FormUstawieniaVX = nullptr;
    m_ustawienia.reset();
    WywodPrzodkowForm = nullptr;
    m_wywod.reset();
    FormOProgramie = nullptr;
    m_oProgramie.reset();
    frmPreview = nullptr;
    m_podglad.reset();
    FormEdycjaDanych = nullptr;
    m_edycjaDanych.reset();
    FormDostep = nullptr;
    m_dostep.reset();
    FormZadaniaForm = nullptr;
    m_zadania.reset();
}
