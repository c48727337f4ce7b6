#pragma once

// The UI services on the desktop: Qt's message boxes and standard dialogs,
// the desktop's handler for files and web addresses, the override cursor.

#include "platform/UiServices.h"

class WidgetUiServices final : public UiServices
{
public:
    void showMessage(MessageKind kind, const QString &key, const QString &text, const QString &title = {}) override;
    Answer ask(const QString &key, const QString &text, const QString &title, Answer defaultAnswer) override;
    QString openFileName(const FileDialogRequest &request) override;
    QString saveFileName(const FileDialogRequest &request) override;
    QString chooseFolder(const QString &title, const QString &startFolder) override;
    std::optional<int> chooseColour(int colour) override;
    std::optional<FontChoice> chooseFont(const FontChoice &font) override;
    bool openInDesktop(const QString &fileOrAddress) override;
    void beginBusy() override;
    void endBusy() override;
};
