#pragma once

// UI services for tests: records every message, question, dialog and
// opened file or address, and answers from queues that the test fills.
// An empty queue answers Cancel, an empty path, or nothing chosen.

#include "platform/UiServices.h"

#include <QList>

class ScriptedUiServices : public UiServices
{
public:
    struct Message
    {
        MessageKind kind;
        QString key;
        QString text;
        QString title;  ///< empty: the program's name
    };

    struct Question
    {
        QString key;
        QString text;
        QString title;
        Answer defaultAnswer;  ///< the answer Enter would give
    };

    enum class Dialog { OpenFile, SaveFile, Folder };

    struct DialogCall
    {
        Dialog dialog;
        FileDialogRequest request;  ///< for the folder dialog only its title and start folder
    };

    // What the program showed or asked, in order.
    QList<Message> messages;
    QList<Question> questions;
    QList<DialogCall> dialogs;
    QStringList opened;            ///< files and addresses handed to the desktop
    QList<int> colourRequests;     ///< the starting colour of each colour dialog
    QList<FontChoice> fontRequests;

    // Answers, taken from the front.
    QList<Answer> answers;
    QList<QString> openFileAnswers;
    QList<QString> saveFileAnswers;
    QList<QString> folderAnswers;
    QList<std::optional<int>> colourAnswers;
    QList<std::optional<FontChoice>> fontAnswers;

    bool openSucceeds = true;  ///< what openInDesktop returns
    int busyDepth = 0;         ///< open beginBusy calls
    int busyCount = 0;         ///< beginBusy calls in all

    /// The keys of all messages, in order.
    QStringList messageKeys() const;

    /// The keys of all questions, in order.
    QStringList questionKeys() const;

    /// Whether every queued answer was used.
    bool allAnswersUsed() const;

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
