#pragma once

// The windows the program creates once at start, in a fixed order, and keeps
// until it ends. The start window comes first: the others take its language
// code and version. The windows that others open are reachable through their globals. Photos
// given by web address in project files go through the download cache while
// the windows live.

#include <QString>

#include <memory>

class ModulDanych;
class TFormDostep;
class TFormEdycjaDanych;
class TFormListaOsobVX;
class TFormGedcomImport;
class TFormOProgramie;
class TFormSzablon;
class TFormSzablony;
class TFormUstawieniaVX;
class TFormWyborTestuVX;
class TFormZadaniaForm;
class TFormZnacznik;
class TfrmPreview;
class TWywodPrzodkowForm;

extern TFormZadaniaForm *FormZadaniaForm;
extern TFormOProgramie *FormOProgramie;
extern TFormUstawieniaVX *FormUstawieniaVX;

class OknaProgramu
{
public:
    /// Creates every window in order, sets the globals and the photo download hook.
    explicit OknaProgramu(const QString &kodJezyka = QStringLiteral("PL"));

    /// Destroys the windows in reverse order (the start window last), clears the globals and the hook.
    ~OknaProgramu();

    OknaProgramu(const OknaProgramu &) = delete;
    OknaProgramu &operator=(const OknaProgramu &) = delete;

    /// The start window, the program's main window.
    TFormZadaniaForm &Start() const { return *m_zadania; }

private:
    std::unique_ptr<TFormZadaniaForm> m_zadania;
    std::unique_ptr<ModulDanych> m_modulDanych;
    std::unique_ptr<TFormDostep> m_dostep;
    std::unique_ptr<TFormWyborTestuVX> m_wyborTestu;
    std::unique_ptr<TFormListaOsobVX> m_listaOsob;
    std::unique_ptr<TFormGedcomImport> m_gedcom;
    std::unique_ptr<TFormEdycjaDanych> m_edycjaDanych;
    std::unique_ptr<TfrmPreview> m_podglad;
    std::unique_ptr<TFormOProgramie> m_oProgramie;
    std::unique_ptr<TWywodPrzodkowForm> m_wywod;
    std::unique_ptr<TFormSzablony> m_szablony;
    std::unique_ptr<TFormUstawieniaVX> m_ustawienia;
    std::unique_ptr<TFormSzablon> m_edytorSzablonu;
    std::unique_ptr<TFormZnacznik> m_znacznik;
};
