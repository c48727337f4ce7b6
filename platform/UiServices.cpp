#include "platform/UiServices.h"

#include "platform/KnownFolders.h"

#include <QDebug>

namespace {

/// Stands in where no desktop is: nothing is shown, nothing goes ahead.
class HeadlessUiServices final : public UiServices
{
public:
    void showMessage(MessageKind kind, const QString &key, const QString &text, const QString & = {}) override
    {
        // Only logs the message; the title is ignored.
        qWarning().noquote() << (kind == MessageKind::Error ? "error" : "message") << key << text;
    }
    Answer ask(const QString &key, const QString &text, const QString &, Answer) override
    {
        qWarning().noquote() << "question answered Cancel:" << key << text;
        // Returns Cancel regardless of the default answer, so no question lets work go ahead.
        return Answer::Cancel;
    }
    QString openFileName(const FileDialogRequest &) override { return {}; }
    QString saveFileName(const FileDialogRequest &) override { return {}; }
    QString chooseFolder(const QString &, const QString &) override { return {}; }
    std::optional<int> chooseColour(int) override { return std::nullopt; }
    std::optional<FontChoice> chooseFont(const FontChoice &) override { return std::nullopt; }
    bool openInDesktop(const QString &) override { return false; }
    void beginBusy() override {}
    void endBusy() override {}
};

HeadlessUiServices headless;
UiServices *current = nullptr;

} // namespace

UiServices &uiServices()
{
    return current ? *current : headless;
}

UiServices *setUiServices(UiServices *services)
{
    UiServices *previous = current;
    current = services;
    return previous;
}

QUrl desktopUrl(const QString &fileOrAddress)
{
    const QString text = fileOrAddress.trimmed();
    const QUrl url(text, QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    if (url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")))
        return url;
    return QUrl::fromLocalFile(KnownFolders::localPath(fileOrAddress));
}

QStringList nameFilters(const QString &filter)
{
    QStringList filters;
    const QStringList parts = filter.split(QLatin1Char('|'));
    // Parts are read in pairs, and an odd trailing part is ignored. For example,
    // "Text|*.txt;*.log|All|*.*" gives "Text (*.txt *.log)" and "All (*.*)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts.at(i + 1);
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        filters.append(parts.at(i).trimmed() + QStringLiteral(" (") + patterns.simplified() + QLatin1Char(')'));
    }
    return filters;
}

QString suffixForFilter(const QString &filter, int index, const QString &defaultSuffix)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    // The pair's patterns sit at part 2·index+1; an index past the last pair falls back to the
    // default.
    if (index < 0 || 2 * qsizetype(index) + 1 >= parts.size())
        return defaultSuffix;
    QStringList extensions;
    for (const QString &pattern : parts.at(2 * index + 1).split(QLatin1Char(';'))) {
        const QString trimmed = pattern.trimmed();
        const QString extension = trimmed.mid(2);
        // A plain pattern is "*." followed by an extension without wildcards, so "*.*" and "*.jp?"
        // are skipped.
        const bool plain = trimmed.startsWith(QLatin1String("*.")) && !extension.isEmpty()
            && !extension.contains(QLatin1Char('*')) && !extension.contains(QLatin1Char('?'))
            && !extension.contains(QLatin1Char('['));
        if (plain)
            extensions.append(extension);
    }
    // For example, "Images|*.png;*.jpg" with the default "pdf" gives "png", while "*.PDF" with the
    // default "pdf" keeps "pdf".
    if (extensions.isEmpty() || extensions.contains(defaultSuffix, Qt::CaseInsensitive))
        return defaultSuffix;
    return extensions.first();
}
