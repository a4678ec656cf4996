/*
 * Shows the batch checks' questions and notices as modal message boxes, unless a hook is set to
 * answer in their place.
 */
#include "batch/BatchQuestions.h"

#include <QMessageBox>

namespace {

CommonOPAboutBatch::Question g_question = nullptr;
CommonOPAboutBatch::BoxHook g_box = nullptr;

// Any answer other than Yes counts as no.
bool askYesNo(const QString& text)
{
    return QMessageBox::information(nullptr, CommonOPAboutBatch::tr("Information"), text,
                                    QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
           == QMessageBox::Yes;
}

} // namespace

bool BatchQuestions::ask(const QString& text)
{
    // The box hook takes precedence over the question hook, which is consulted for questions only,
    // not for notices.
    if (g_box)
        return g_box(CommonOPAboutBatch::YesNoQuestion, text);
    return g_question ? g_question(text) : askYesNo(text);
}

void BatchQuestions::notify(const QString& text)
{
    if (g_box) {
        g_box(CommonOPAboutBatch::OkNotice, text);
        return;
    }
    QMessageBox::information(nullptr, CommonOPAboutBatch::tr("Information"), text, QMessageBox::Ok);
}

void BatchQuestions::setQuestionHook(CommonOPAboutBatch::Question hook)
{
    // Passing null brings the message box back.
    g_question = hook;
}

void BatchQuestions::setBoxHook(CommonOPAboutBatch::BoxHook hook)
{
    g_box = hook;
}
