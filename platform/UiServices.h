#pragma once

// What the program asks of the desktop: messages, questions, the file,
// folder, colour and font dialogs, opening a file or web address, and the
// busy cursor. The program calls uiServices(); the application installs
// the widget-based implementation, tests install a scripted one.

#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

/// Warning: something was done, but not all of it (a file read with some lines left out).
enum class MessageKind { Information, Warning, Error };

/// The answer to a Yes/No/Cancel question; closing the box is Cancel.
enum class Answer { Yes, No, Cancel };

struct FileDialogRequest
{
    QString title;
    QString startFolder;    ///< empty: the dialog's own choice
    QString filter;         ///< pairs "description|patterns|...", patterns separated by ";"
    int filterIndex = 0;    ///< the pair chosen at first, from 0
    QString defaultSuffix;  ///< added to a typed name without one, e.g. "pdf" (see suffixForFilter)
    QString fileName;       ///< the name a save dialog offers at first; empty: none
};

struct FontChoice
{
    QString family;
    int pointSize = 10;
    bool bold = false;
    bool italic = false;
    std::optional<int> colour;  ///< Windows colour value; when set the dialog offers the text colour too

    bool operator==(const FontChoice &) const = default;
};

class UiServices
{
public:
    virtual ~UiServices() = default;

    /// Shows `text` in a message box titled `title` (empty: the program's name);
    /// `key` is the language-table key it came from (empty for fixed texts), recorded by tests.
    virtual void showMessage(MessageKind kind, const QString &key, const QString &text,
                             const QString &title = {}) = 0;

    /// Asks a Yes/No/Cancel question titled `title` and returns the answer;
    /// Enter gives `defaultAnswer`, so a question whose Yes undoes work says No.
    virtual Answer ask(const QString &key, const QString &text, const QString &title, Answer defaultAnswer) = 0;

    /// The file chosen to open, or empty when the dialog was cancelled.
    virtual QString openFileName(const FileDialogRequest &request) = 0;

    /// The file chosen to save to (overwriting confirmed), or empty when cancelled.
    virtual QString saveFileName(const FileDialogRequest &request) = 0;

    /// The folder chosen, or empty when cancelled.
    virtual QString chooseFolder(const QString &title, const QString &startFolder) = 0;

    /// The colour chosen, starting from `colour`; both are Windows colour
    /// values (red in the lowest byte). Nothing when cancelled.
    virtual std::optional<int> chooseColour(int colour) = 0;

    /// The font chosen, starting from `font`; nothing when cancelled.
    virtual std::optional<FontChoice> chooseFont(const FontChoice &font) = 0;

    /// Hands a file path or web address to the desktop to open; whether it took it.
    virtual bool openInDesktop(const QString &fileOrAddress) = 0;

    /// Shows the busy cursor until the matching endBusy; calls nest.
    virtual void beginBusy() = 0;

    /// Ends one beginBusy.
    virtual void endBusy() = 0;
};

/// The current UI services. Before any are installed: a stand-in that logs
/// messages, answers Cancel, cancels every dialog and opens nothing.
UiServices &uiServices();

/// Makes `services` current (null restores the stand-in); returns the one it replaces.
UiServices *setUiServices(UiServices *services);

/// Makes `services` current for the scope's life, then restores the previous one.
class UiServicesScope
{
public:
    explicit UiServicesScope(UiServices &services) : m_previous(setUiServices(&services)) {}
    ~UiServicesScope() { setUiServices(m_previous); }
    UiServicesScope(const UiServicesScope &) = delete;
    UiServicesScope &operator=(const UiServicesScope &) = delete;

private:
    UiServices *m_previous;
};

/// The busy cursor for the guard's life.
class BusyCursor
{
public:
    BusyCursor() : m_services(uiServices()) { m_services.beginBusy(); }
    ~BusyCursor() { m_services.endBusy(); }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;

private:
    UiServices &m_services;
};

/// The address to open for a file path or web address: http and https
/// addresses as they are, anything else as a local file (with "\" read as
/// "/"), so a stored text can never start another kind of handler.
QUrl desktopUrl(const QString &fileOrAddress);

/// A dialog filter "description|patterns|..." as Qt name filters
/// ("description (patterns)"), patterns separated by blanks.
QStringList nameFilters(const QString &filter);

/// The suffix added to a typed name without one while the pair `index` of
/// `filter` is chosen: `defaultSuffix` when the pair lists "*.<defaultSuffix>",
/// else the extension of the pair's first plain "*.ext" pattern, else `defaultSuffix`.
QString suffixForFilter(const QString &filter, int index, const QString &defaultSuffix);
