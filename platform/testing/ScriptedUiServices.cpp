/*
 * Implements the test double's UiServices calls in two steps: first it appends the call's
 * arguments to a record list (messages, questions, dialogs, opened, colourRequests or
 * fontRequests), then it takes the next scripted answer from that kind's own queue through takeOr.
 * Each queue is independent, so a test fills each one in the order that kind of dialog will be
 * met. beginBusy and endBusy only count.
 */
#include "platform/testing/ScriptedUiServices.h"

namespace {

// Consumes the front item; an empty queue returns the fallback and stays empty, e.g. answers {Yes}
// gives Yes to the first ask and Cancel to every later one.
template <typename T>
T takeOr(QList<T> &queue, T fallback)
{
    return queue.isEmpty() ? fallback : queue.takeFirst();
}

} // namespace

QStringList ScriptedUiServices::messageKeys() const
{
    QStringList keys;
    for (const Message &message : messages)
        keys.append(message.key);
    return keys;
}

QStringList ScriptedUiServices::questionKeys() const
{
    QStringList keys;
    for (const Question &question : questions)
        keys.append(question.key);
    return keys;
}

bool ScriptedUiServices::allAnswersUsed() const
{
    // Only the answer queues count here; openSucceeds is a fixed setting, not a queued answer.
    return answers.isEmpty() && openFileAnswers.isEmpty() && saveFileAnswers.isEmpty()
        && folderAnswers.isEmpty() && colourAnswers.isEmpty() && fontAnswers.isEmpty();
}

void ScriptedUiServices::showMessage(MessageKind kind, const QString &key, const QString &text,
                                     const QString &title)
{
    messages.append({kind, key, text, title});
}

Answer ScriptedUiServices::ask(const QString &key, const QString &text, const QString &title, Answer defaultAnswer)
{
    // The question is recorded before the answer is taken, so it is recorded even when no answer
    // was queued.
    questions.append({key, text, title, defaultAnswer});
    return takeOr(answers, Answer::Cancel);
}

QString ScriptedUiServices::openFileName(const FileDialogRequest &request)
{
    dialogs.append({Dialog::OpenFile, request});
    return takeOr(openFileAnswers, QString());
}

QString ScriptedUiServices::saveFileName(const FileDialogRequest &request)
{
    dialogs.append({Dialog::SaveFile, request});
    return takeOr(saveFileAnswers, QString());
}

QString ScriptedUiServices::chooseFolder(const QString &title, const QString &startFolder)
{
    // The folder dialog reuses DialogCall: only the title and start folder are set, the other
    // request fields stay empty or zero.
    dialogs.append({Dialog::Folder, {title, startFolder, QString(), 0, QString()}});
    return takeOr(folderAnswers, QString());
}

std::optional<int> ScriptedUiServices::chooseColour(int colour)
{
    colourRequests.append(colour);
    return takeOr(colourAnswers, std::optional<int>());
}

std::optional<FontChoice> ScriptedUiServices::chooseFont(const FontChoice &font)
{
    fontRequests.append(font);
    return takeOr(fontAnswers, std::optional<FontChoice>());
}

bool ScriptedUiServices::openInDesktop(const QString &fileOrAddress)
{
    opened.append(fileOrAddress);
    // The address is recorded whether or not the open is made to fail.
    return openSucceeds;
}

void ScriptedUiServices::beginBusy()
{
    // busyDepth rises and falls with endBusy, while busyCount only rises, so a test can check both
    // nesting and how often busy was shown.
    ++busyDepth;
    ++busyCount;
}

void ScriptedUiServices::endBusy()
{
    // Nothing holds the depth at zero, so an unmatched endBusy makes it negative where a test can
    // see it.
    --busyDepth;
}
