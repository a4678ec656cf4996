#pragma once

#include <QString>

#include "batch/CommonOPAboutBatch.h"

// The boxes the checks before a batch is stored or run show: a question
// with Yes and No, or a notice with OK only. Tests replace them through
// CommonOPAboutBatch::setQuestionHook and setBoxHook.
class BatchQuestions
{
public:
    // True for Yes.
    static bool ask(const QString& text);
    static void notify(const QString& text);

    static void setQuestionHook(CommonOPAboutBatch::Question hook);
    static void setBoxHook(CommonOPAboutBatch::BoxHook hook);
};
