/*
 * Turns English texts stored in projects into the interface language at the moment they are shown;
 * the stored text itself is not changed. A lookup by exact text comes first, and if that gives
 * nothing new the text is taken apart at commas, brackets or a final number and its pieces are
 * looked up. shown and shownBracket call each other for the pieces, and shownDescription applies
 * the same rules to texts made of labelled lines. The table of texts is not read at run time: it
 * marks the literals for Qt's translation tools.
 */
#include "nodes/core/NodeText.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

namespace KVB {
namespace Interfaces {

namespace {

// The catalogue context of the texts below.
constexpr const char* kContext = "NodeText";

// The texts the program writes into projects, collected here for the
// translation catalogue: names of folders, sets, results and plots, their
// tags, plot and axis titles and the titles of name columns.
[[maybe_unused]] const char* const kTexts[] = {
    QT_TRANSLATE_NOOP("NodeText", "AUC Validation"),
    QT_TRANSLATE_NOOP("NodeText", "Accuracy"),
    // The workflow's step nodes.
    QT_TRANSLATE_NOOP("NodeText", "Pattern Info"),
    QT_TRANSLATE_NOOP("NodeText", "Import Data"),
    QT_TRANSLATE_NOOP("NodeText", "Anomaly Detection"),
    QT_TRANSLATE_NOOP("NodeText", "Sample Partition"),
    QT_TRANSLATE_NOOP("NodeText", "Pretreat Partition"),
    QT_TRANSLATE_NOOP("NodeText", "Variable Selection"),
    QT_TRANSLATE_NOOP("NodeText", "Accuracy (%)"),
    QT_TRANSLATE_NOOP("NodeText", "Available Methods"),
    QT_TRANSLATE_NOOP("NodeText", "Batches"),
    QT_TRANSLATE_NOOP("NodeText", "Batchtreatment"),
    QT_TRANSLATE_NOOP("NodeText", "Beta Coefficients"),
    QT_TRANSLATE_NOOP("NodeText", "BiPlot"),
    QT_TRANSLATE_NOOP("NodeText", "Bias C"),
    QT_TRANSLATE_NOOP("NodeText", "Bias CV"),
    QT_TRANSLATE_NOOP("NodeText", "Biplot"),
    QT_TRANSLATE_NOOP("NodeText", "CSets"),
    QT_TRANSLATE_NOOP("NodeText", "Calibration"),
    QT_TRANSLATE_NOOP("NodeText", "Calibration Set"),
    QT_TRANSLATE_NOOP("NodeText", "Centroids"),
    QT_TRANSLATE_NOOP("NodeText", "Class %1"),
    QT_TRANSLATE_NOOP("NodeText", "Class Distances"),
    QT_TRANSLATE_NOOP("NodeText", "Class Models"),
    QT_TRANSLATE_NOOP("NodeText", "Class Predicted"),
    QT_TRANSLATE_NOOP("NodeText", "Class Predicted Calibration"),
    QT_TRANSLATE_NOOP("NodeText", "Class Predicted Validation"),
    QT_TRANSLATE_NOOP("NodeText", "Cluster %1"),
    QT_TRANSLATE_NOOP("NodeText", "Cluster Sizes"),
    QT_TRANSLATE_NOOP("NodeText", "Coefficients"),
    QT_TRANSLATE_NOOP("NodeText", "CorrTX"),
    QT_TRANSLATE_NOOP("NodeText", "Correct Rate (%)"),
    QT_TRANSLATE_NOOP("NodeText", "Correct Rate Calibration (%)"),
    QT_TRANSLATE_NOOP("NodeText", "Correct Rate Validation (%)"),
    QT_TRANSLATE_NOOP("NodeText", "CovTX"),
    QT_TRANSLATE_NOOP("NodeText", "Current Method"),
    QT_TRANSLATE_NOOP("NodeText", "Custom Plots"),
    QT_TRANSLATE_NOOP("NodeText", "Damaged Record"),
    QT_TRANSLATE_NOOP("NodeText", "Data"),
    QT_TRANSLATE_NOOP("NodeText", "Variables"),
    QT_TRANSLATE_NOOP("NodeText", "Distances"),
    QT_TRANSLATE_NOOP("NodeText", "Eigenvalues"),
    QT_TRANSLATE_NOOP("NodeText", "Errors"),
    QT_TRANSLATE_NOOP("NodeText", "Errors Validation"),
    QT_TRANSLATE_NOOP("NodeText", "Explained"),
    QT_TRANSLATE_NOOP("NodeText", "Expression"),
    QT_TRANSLATE_NOOP("NodeText", "Explained Calibration Variance"),
    QT_TRANSLATE_NOOP("NodeText", "Explained Prediction Variance"),
    QT_TRANSLATE_NOOP("NodeText", "Explained Sample Variance"),
    QT_TRANSLATE_NOOP("NodeText", "Explained Variance"),
    QT_TRANSLATE_NOOP("NodeText", "Explained X Sample Validation Variance"),
    QT_TRANSLATE_NOOP("NodeText", "Explained X Sample Variance"),
    QT_TRANSLATE_NOOP("NodeText", "Explained X Total Validation Variance"),
    QT_TRANSLATE_NOOP("NodeText", "Explained X Total Variance"),
    QT_TRANSLATE_NOOP("NodeText", "Explained X Variable Validation Variance"),
    QT_TRANSLATE_NOOP("NodeText", "Explained X Variable Variance"),
    QT_TRANSLATE_NOOP("NodeText", "Explained Y Sample Validation Variance"),
    QT_TRANSLATE_NOOP("NodeText", "Explained Y Sample Variance"),
    QT_TRANSLATE_NOOP("NodeText", "Explained Y Total Validation Variance"),
    QT_TRANSLATE_NOOP("NodeText", "Explained Y Total Variance"),
    QT_TRANSLATE_NOOP("NodeText", "Explained Y Variable Validation Variance"),
    QT_TRANSLATE_NOOP("NodeText", "Explained Y Variable Variance"),
    QT_TRANSLATE_NOOP("NodeText", "Explained x Variance"),
    QT_TRANSLATE_NOOP("NodeText", "Favorites"),
    QT_TRANSLATE_NOOP("NodeText", "Folder"),
    QT_TRANSLATE_NOOP("NodeText", "HCA Tree"),
    QT_TRANSLATE_NOOP("NodeText", "Hotelling T2"),
    QT_TRANSLATE_NOOP("NodeText", "Hotelling T2 Ellipse"),
    QT_TRANSLATE_NOOP("NodeText", "Hotelling T2 Limits"),
    QT_TRANSLATE_NOOP("NodeText", "Hotelling T2 Validation"),
    QT_TRANSLATE_NOOP("NodeText", "Hotelling's T2"),
    QT_TRANSLATE_NOOP("NodeText", "Hotelling's T2 / Leverage"),
    QT_TRANSLATE_NOOP("NodeText", "Hotelling's T2 Statistics"),
    QT_TRANSLATE_NOOP("NodeText", "Influence"),
    QT_TRANSLATE_NOOP("NodeText", "Influence2"),
    QT_TRANSLATE_NOOP("NodeText", "Intercept"),
    QT_TRANSLATE_NOOP("NodeText", "Intermediate Results"),
    QT_TRANSLATE_NOOP("NodeText", "Leverage"),
    QT_TRANSLATE_NOOP("NodeText", "Leverage/Hotelling's T2"),
    QT_TRANSLATE_NOOP("NodeText", "Linkage"),
    QT_TRANSLATE_NOOP("NodeText", "Loading Weights"),
    QT_TRANSLATE_NOOP("NodeText", "Loadings"),
    QT_TRANSLATE_NOOP("NodeText", "Matrix:"),
    QT_TRANSLATE_NOOP("NodeText", "Methods Applied"),
    QT_TRANSLATE_NOOP("NodeText", "Misclassified"),
    QT_TRANSLATE_NOOP("NodeText", "Misclassified Calibration"),
    QT_TRANSLATE_NOOP("NodeText", "Misclassified Validation"),
    QT_TRANSLATE_NOOP("NodeText", "Model"),
    QT_TRANSLATE_NOOP("NodeText", "Modeling"),
    QT_TRANSLATE_NOOP("NodeText", "Modeling Methods"),
    QT_TRANSLATE_NOOP("NodeText", "Normal Samples"),
    QT_TRANSLATE_NOOP("NodeText", "Offset C"),
    QT_TRANSLATE_NOOP("NodeText", "Offset CV"),
    QT_TRANSLATE_NOOP("NodeText", "Optimized Parameters"),
    QT_TRANSLATE_NOOP("NodeText", "Original Spectra"),
    QT_TRANSLATE_NOOP("NodeText", "Orthogonal"),
    QT_TRANSLATE_NOOP("NodeText", "Orthogonal %1"),
    QT_TRANSLATE_NOOP("NodeText", "Orthogonal Loading"),
    QT_TRANSLATE_NOOP("NodeText", "Orthogonal Loading."),
    QT_TRANSLATE_NOOP("NodeText", "Orthogonal Loadings"),
    QT_TRANSLATE_NOOP("NodeText", "Orthogonal Scores"),
    QT_TRANSLATE_NOOP("NodeText", "Orthogonal Scores Validation"),
    QT_TRANSLATE_NOOP("NodeText", "Orthogonal Weights"),
    QT_TRANSLATE_NOOP("NodeText", "Orthogonal X Score"),
    QT_TRANSLATE_NOOP("NodeText", "Overview"),
    QT_TRANSLATE_NOOP("NodeText", "PC %1"),
    QT_TRANSLATE_NOOP("NodeText", "PC1"),
    QT_TRANSLATE_NOOP("NodeText", "PC1 + %1"),
    QT_TRANSLATE_NOOP("NodeText", "PCs"),
    QT_TRANSLATE_NOOP("NodeText", "Plots"),
    QT_TRANSLATE_NOOP("NodeText", "Predicted"),
    QT_TRANSLATE_NOOP("NodeText", "Predicted Y"),
    QT_TRANSLATE_NOOP("NodeText", "Predicted vs. Reference"),
    QT_TRANSLATE_NOOP("NodeText", "Prediction"),
    QT_TRANSLATE_NOOP("NodeText", "Prediction Diagnostics"),
    QT_TRANSLATE_NOOP("NodeText", "Predictive"),
    QT_TRANSLATE_NOOP("NodeText", "Pretreated Spectra"),
    QT_TRANSLATE_NOOP("NodeText", "Pretreated Spectra with Variable Selection Maker"),
    QT_TRANSLATE_NOOP("NodeText", "Pretreatment Batch"),
    QT_TRANSLATE_NOOP("NodeText", "Result Matrix"),
    QT_TRANSLATE_NOOP("NodeText", "Projected Explained X Variable Variance"),
    QT_TRANSLATE_NOOP("NodeText", "Q-Residuals"),
    QT_TRANSLATE_NOOP("NodeText", "RMS Error of Calibration"),
    QT_TRANSLATE_NOOP("NodeText", "RMS Error of Validation"),
    QT_TRANSLATE_NOOP("NodeText", "RSets"),
    QT_TRANSLATE_NOOP("NodeText", "Raw Data"),
    QT_TRANSLATE_NOOP("NodeText", "Recommended Methods"),
    QT_TRANSLATE_NOOP("NodeText", "Reference"),
    QT_TRANSLATE_NOOP("NodeText", "Reference Y"),
    QT_TRANSLATE_NOOP("NodeText", "Regression Coefficients"),
    QT_TRANSLATE_NOOP("NodeText", "Residual Sample Variance"),
    QT_TRANSLATE_NOOP("NodeText", "Residuals"),
    QT_TRANSLATE_NOOP("NodeText", "Residuals Sample Variance"),
    QT_TRANSLATE_NOOP("NodeText", "Result Group"),
    QT_TRANSLATE_NOOP("NodeText", "Results"),
    QT_TRANSLATE_NOOP("NodeText", "S-plot"),
    QT_TRANSLATE_NOOP("NodeText", "SSets"),
    QT_TRANSLATE_NOOP("NodeText", "Sam. Name"),
    QT_TRANSLATE_NOOP("NodeText", "Sam. Name %1"),
    QT_TRANSLATE_NOOP("NodeText", "Sample"),
    QT_TRANSLATE_NOOP("NodeText", "Sample Leverage"),
    QT_TRANSLATE_NOOP("NodeText", "Sample Prediction"),
    QT_TRANSLATE_NOOP("NodeText", "Sample Validation"),
    QT_TRANSLATE_NOOP("NodeText", "Samples"),
    QT_TRANSLATE_NOOP("NodeText", "Scores"),
    QT_TRANSLATE_NOOP("NodeText", "Selected Methods"),
    QT_TRANSLATE_NOOP("NodeText", "Sensitivity"),
    QT_TRANSLATE_NOOP("NodeText", "Sensitivity Validation"),
    QT_TRANSLATE_NOOP("NodeText", "Size:"),
    QT_TRANSLATE_NOOP("NodeText", "Slope C"),
    QT_TRANSLATE_NOOP("NodeText", "Slope CV"),
    QT_TRANSLATE_NOOP("NodeText", "Bias P"),
    QT_TRANSLATE_NOOP("NodeText", "Slope P"),
    QT_TRANSLATE_NOOP("NodeText", "Offset P"),
    QT_TRANSLATE_NOOP("NodeText", "Source:"),
    QT_TRANSLATE_NOOP("NodeText", "Specificity"),
    QT_TRANSLATE_NOOP("NodeText", "Specificity Validation"),
    QT_TRANSLATE_NOOP("NodeText", "Splot"),
    QT_TRANSLATE_NOOP("NodeText", "Support Vectors"),
    QT_TRANSLATE_NOOP("NodeText", "Test Sample Leverage"),
    QT_TRANSLATE_NOOP("NodeText", "Test Sample Scores"),
    QT_TRANSLATE_NOOP("NodeText", "Total"),
    QT_TRANSLATE_NOOP("NodeText", "Updated Calibration Set"),
    QT_TRANSLATE_NOOP("NodeText", "Validation"),
    QT_TRANSLATE_NOOP("NodeText", "Validation Set"),
    QT_TRANSLATE_NOOP("NodeText", "Value"),
    QT_TRANSLATE_NOOP("NodeText", "Values"),
    QT_TRANSLATE_NOOP("NodeText", "Var. Name"),
    QT_TRANSLATE_NOOP("NodeText", "Var. Name %1"),
    QT_TRANSLATE_NOOP("NodeText", "Variable"),
    QT_TRANSLATE_NOOP("NodeText", "Variable Leverage"),
    QT_TRANSLATE_NOOP("NodeText", "Variable Selection Methods"),
    QT_TRANSLATE_NOOP("NodeText", "Variable Selection Result"),
    QT_TRANSLATE_NOOP("NodeText", "Variance"),
    QT_TRANSLATE_NOOP("NodeText", "Weighted regression coefficients"),
    QT_TRANSLATE_NOOP("NodeText", "Weights"),
    QT_TRANSLATE_NOOP("NodeText", "Within Sum"),
    QT_TRANSLATE_NOOP("NodeText", "Wstar"),
    QT_TRANSLATE_NOOP("NodeText", "X DModX"),
    QT_TRANSLATE_NOOP("NodeText", "X DModX Validation"),
    QT_TRANSLATE_NOOP("NodeText", "X Distance"),
    QT_TRANSLATE_NOOP("NodeText", "X Eigen Values"),
    QT_TRANSLATE_NOOP("NodeText", "X Explained & Residuals"),
    QT_TRANSLATE_NOOP("NodeText", "X Loadings"),
    QT_TRANSLATE_NOOP("NodeText", "X Means"),
    QT_TRANSLATE_NOOP("NodeText", "X Sample Explained Variance & Residuals"),
    QT_TRANSLATE_NOOP("NodeText", "X Sample Q Residuals"),
    QT_TRANSLATE_NOOP("NodeText", "X Sample Residuals"),
    QT_TRANSLATE_NOOP("NodeText", "X Sample Validation Q Residuals"),
    QT_TRANSLATE_NOOP("NodeText", "X Sample Validation Residuals"),
    QT_TRANSLATE_NOOP("NodeText", "X Score"),
    QT_TRANSLATE_NOOP("NodeText", "X Scores"),
    QT_TRANSLATE_NOOP("NodeText", "X Scores Validation"),
    QT_TRANSLATE_NOOP("NodeText", "X Total Residuals"),
    QT_TRANSLATE_NOOP("NodeText", "X Total Validation Residuals"),
    QT_TRANSLATE_NOOP("NodeText", "X Variable Residuals"),
    QT_TRANSLATE_NOOP("NodeText", "X Variable Validation Residuals"),
    QT_TRANSLATE_NOOP("NodeText", "X Weights"),
    QT_TRANSLATE_NOOP("NodeText", "X- and Y-Loadings"),
    QT_TRANSLATE_NOOP("NodeText", "X- and Y-Variables"),
    QT_TRANSLATE_NOOP("NodeText", "X-Loading Weights"),
    QT_TRANSLATE_NOOP("NodeText", "X-Loadings"),
    QT_TRANSLATE_NOOP("NodeText", "X-Variables"),
    QT_TRANSLATE_NOOP("NodeText", "X-Variance"),
    QT_TRANSLATE_NOOP("NodeText", "X-loadings Weights and Y-loadings"),
    QT_TRANSLATE_NOOP("NodeText", "XY Explained Variance & Residuals"),
    QT_TRANSLATE_NOOP("NodeText", "XY Loadings Line"),
    QT_TRANSLATE_NOOP("NodeText", "XY Loadings Scatter"),
    QT_TRANSLATE_NOOP("NodeText", "Y DModY"),
    QT_TRANSLATE_NOOP("NodeText", "Y DModY Validation"),
    QT_TRANSLATE_NOOP("NodeText", "Y Loadings"),
    QT_TRANSLATE_NOOP("NodeText", "Y Means"),
    QT_TRANSLATE_NOOP("NodeText", "Y Predicted"),
    QT_TRANSLATE_NOOP("NodeText", "Y Predicted Calibration"),
    QT_TRANSLATE_NOOP("NodeText", "Y Predicted Error Calibration"),
    QT_TRANSLATE_NOOP("NodeText", "Y Predicted Error Validation"),
    QT_TRANSLATE_NOOP("NodeText", "Y Predicted Errors"),
    QT_TRANSLATE_NOOP("NodeText", "Y Predicted Validation"),
    QT_TRANSLATE_NOOP("NodeText", "Y Residuals"),
    QT_TRANSLATE_NOOP("NodeText", "Y Sample Explained Variance & Residuals"),
    QT_TRANSLATE_NOOP("NodeText", "Y Sample Residuals"),
    QT_TRANSLATE_NOOP("NodeText", "Y Sample Validation Residuals"),
    QT_TRANSLATE_NOOP("NodeText", "Y Scores"),
    QT_TRANSLATE_NOOP("NodeText", "Y Studentized Residuals"),
    QT_TRANSLATE_NOOP("NodeText", "Y Studentized Validation Residuals"),
    QT_TRANSLATE_NOOP("NodeText", "Y Total Residuals"),
    QT_TRANSLATE_NOOP("NodeText", "Y Total Validation Residuals"),
    QT_TRANSLATE_NOOP("NodeText", "Y Validation Residuals"),
    QT_TRANSLATE_NOOP("NodeText", "Y Variable Residuals"),
    QT_TRANSLATE_NOOP("NodeText", "Y Variable Validation Residuals"),
    QT_TRANSLATE_NOOP("NodeText", "Y Weights"),
    QT_TRANSLATE_NOOP("NodeText", "Y-Loadings"),
    QT_TRANSLATE_NOOP("NodeText", "Y-Variables"),
    QT_TRANSLATE_NOOP("NodeText", "Y-Variance"),
    // The clustering results: K-means' cluster of each sample, KNN's rows
    // of one K each, HCA's merges and the columns of its linkage.
    QT_TRANSLATE_NOOP("NodeText", "Cluster"),
    QT_TRANSLATE_NOOP("NodeText", "K = %1"),
    QT_TRANSLATE_NOOP("NodeText", "Merge %1"),
    QT_TRANSLATE_NOOP("NodeText", "First"),
    QT_TRANSLATE_NOOP("NodeText", "Second"),
    QT_TRANSLATE_NOOP("NodeText", "Height"),
    // A model's information text: the trainings stopped at their iteration
    // limit.
    QT_TRANSLATE_NOOP("NodeText", "Stopped at the iteration limit:"),
    QT_TRANSLATE_NOOP("NodeText", "Model of all calibration samples"),
    QT_TRANSLATE_NOOP("NodeText", "Cross-validation segment %1"),
    QT_TRANSLATE_NOOP("NodeText", "Iterations %1"),
};

// Looks the text up as it stands, case and punctuation included, which is why "BiPlot" and
// "Biplot" have an entry each. Qt returns the source text when the catalogue has no translation,
// so callers compare the result with what they passed in to learn whether anything was found. The
// context has to equal the literal "NodeText" used in the table's macros, or no entry is found.
QString translated(const QString& text)
{
    // Held in a variable because translate takes a bare pointer into these bytes.
    const QByteArray utf8 = text.toUtf8();
    return QCoreApplication::translate(kContext, utf8.constData());
}

// A bracketed part with its parts separated by commas translated one by one:
// " [PC 1]" shows the component's name as the interface writes it.
QString shownBracket(const QString& tail)
{
    // Splits the text into the opening bracket with the spaces around it, the content, and the
    // closing bracket with the spaces before it. " [ octane ]" gives " [ ", "octane" and " ]". The
    // content is matched lazily so that spaces before the closing bracket go to the last group and
    // not to the content. The kinds of bracket are not compared with each other.
    static const QRegularExpression parts(QStringLiteral("^(\\s*[\\(\\[]\\s*)(.*?)(\\s*[\\)\\]])$"));
    const QRegularExpressionMatch m = parts.match(tail);
    if (!m.hasMatch())
        return tail;
    // Each piece goes through all the rules of shown, which keeps the spaces around it. "fat, PC
    // 2" becomes "fat" and " PC 2"; the first stays as it is if the catalogue does not know it,
    // while the second can be found through "PC %1". Empty brackets give one empty piece, which
    // comes back empty.
    QStringList inner = m.captured(2).split(QLatin1Char(','));
    for (QString& part : inner)
        part = NodeText::shown(part);
    // Brackets, spacing and commas are put back just as they were captured, so a text with no
    // known piece comes out equal to the input. The caller relies on this to tell whether anything
    // was translated.
    return m.captured(1) + inner.join(QLatin1Char(',')) + m.captured(3);
}

} // namespace

// The rules run from the most specific to the least: the whole text, a comma list, a part in
// brackets, a number after a space, a number joined on. An entry for the full text therefore wins
// over a translation put together from pieces. The recursion ends because each inner call gets a
// shorter text than the one it came from: trimmed, split at a comma or without its brackets.
QString NodeText::shown(const QString& stored)
{
    const QString core = stored.trimmed();
    // A text of nothing but spaces is returned with its spaces, and the lookup below is never
    // asked for an empty text.
    if (core.isEmpty())
        return stored;
    // Spaces around a text stay where they are.
    if (core.size() != stored.size()) {
        // The core starts with the first character that is not a space, so its first occurrence is
        // also the number of leading spaces. For " PC 1 " that is 1: one space, the translation of
        // "PC 1", then the rest from position 1 + 4 = 5, which is the last space. The pieces of a
        // comma list depend on this to keep their spacing.
        const int lead = stored.indexOf(core);
        return stored.left(lead) + shown(core) + stored.mid(lead + core.size());
    }
    const QString whole = translated(stored);
    // An equal result means there is no entry, no translation, or one that reads the same; in each
    // case the rules below may still find a known piece.
    if (whole != stored)
        return whole;
    // A list such as the title of an axis of one response and component
    // ("octane , PC 1"): each part on its own.
    if (stored.contains(QLatin1Char(',')) && !stored.contains(QLatin1Char('(')) && !stored.contains(QLatin1Char('['))) {
        // "octane , PC 1" is cut into "octane " and " PC 1", and joining with a bare comma
        // restores the original spacing. Texts with brackets are kept out of this rule, because
        // "Reference Y [octane, PC 1]" would be cut inside its brackets into two halves that no
        // later rule could match. The bracket rule below handles their commas piece by piece.
        QStringList parts = stored.split(QLatin1Char(','));
        for (QString& part : parts)
            part = shown(part);
        return parts.join(QLatin1Char(','));
    }
    // A known text before a part in brackets: "Prediction Diagnostics (0)",
    // "PC 1 (fat)", "Reference Y [ octane ]".
    static const QRegularExpression bracketed(QStringLiteral("^(.*?\\S)(\\s*[\\(\\[].*[\\)\\]])$"));
    // The head is matched lazily and ends in a character that is not a space, so the cut falls
    // before the first bracket that follows some text, and the spaces in between go to the tail.
    // "Prediction Diagnostics (0)" gives "Prediction Diagnostics" and " (0)".
    QRegularExpressionMatch m = bracketed.match(stored);
    if (m.hasMatch()) {
        const QString head = m.captured(1);
        // Goes through shown and not straight to the catalogue, so a head that is itself a list or
        // a numbered text is resolved too: in "octane, PC 1 (fat)" the head "octane, PC 1" is
        // taken apart at its comma.
        const QString shownHead = shown(head);
        const QString tail = m.captured(2);
        const QString shownTail = shownBracket(tail);
        // One translated side is enough: "Reference Y [ octane ]" has a known head and perhaps an
        // unknown response name, which then stays as written. If neither side changed, the number
        // rules below do not match either, since the text ends in a bracket, and it is returned as
        // stored.
        if (shownHead != head || shownTail != tail)
            return shownHead + shownTail;
    }
    // A known text before a number: "PC 3", "Class 2", "Sam. Name 2".
    static const QRegularExpression numbered(QStringLiteral("^(.*\\D)\\s(\\d+)$"));
    m = numbered.match(stored);
    if (m.hasMatch()) {
        // Rebuilds the form in which the table lists numbered texts: "Class 2" becomes "Class %1"
        // with "2" kept aside, and "K = 5" becomes "K = %1". Looking up the pattern and not the
        // bare word lets a translation put the number where its language wants it. It also means
        // that a word listed without its own "%1" entry is not matched by this rule.
        const QString pattern = m.captured(1) + QStringLiteral(" %1");
        const QString shownPattern = translated(pattern);
        // The placeholder is checked because arg would have nowhere to put the number in a
        // translation without "%1", and the number would be lost from the text shown. Such a
        // translation is passed over.
        if (shownPattern != pattern && shownPattern.contains(QStringLiteral("%1")))
            return shownPattern.arg(m.captured(2));
    }
    // A known text with a number joined on, as a second child of one name
    // is called: "Validation1", "Prediction2".
    static const QRegularExpression joined(QStringLiteral("^(.*\\D)(\\d+)$"));
    // The first group has to end in a character that is not a digit, so the second takes the whole
    // final number: "Validation12" gives "Validation" and "12", not "Validation1" and "2". A
    // listed text that itself ends in a digit, such as "Influence2", has already been answered by
    // the lookup of the whole text if it has a translation.
    m = joined.match(stored);
    if (m.hasMatch()) {
        const QString head = m.captured(1);
        // Only the catalogue is asked, without the other rules, so the head must be a listed text
        // by itself. After "PC 3" has failed the rule above, its head here is "PC " with the
        // space, which is not an entry.
        const QString shownHead = translated(head);
        if (shownHead != head)
            return shownHead + m.captured(2);
    }
    // Names from the user's data, plain numbers and other texts the catalogue does not know end
    // here and are shown as stored.
    return stored;
}

// Works on each line by itself and translates only lines that begin with a known label, such as
// "Matrix:", "Size:" or "Source:". Other lines pass through unchanged, so free text in a
// description is not touched even where it contains a listed word.
QString NodeText::shownDescription(const QString& stored)
{
    // The label runs to the first colon and includes it, as the table's label entries do; further
    // colons belong to the value. At most one space after the colon is dropped, because it is
    // added again below, and additional spaces stay with the value. "Size: 10 x 5" gives "Size:"
    // and "10 x 5".
    static const QRegularExpression labelled(QStringLiteral("^([^:\\n]+:)\\s?(.*)$"));
    QStringList lines = stored.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        const QRegularExpressionMatch m = labelled.match(line);
        if (!m.hasMatch())
            continue;
        const QString label = translated(m.captured(1));
        // Without a translated label the whole line is left alone, its value included. This keeps
        // a line such as "12:30", where "12:" merely looks like a label, as it was written.
        if (label == m.captured(1))
            continue;
        // A label ending in the full-width colon needs no space after it.
        const QString gap = label.endsWith(QChar(0xff1a)) ? QString() : QStringLiteral(" ");
        // The value follows the same rules as a name: in "Source: Raw Data" both halves can be
        // translated, while the "10 x 5" of a size matches no entry and stays.
        line = label + gap + shown(m.captured(2));
    }
    // Splitting and joining at the same character keeps the number of lines, empty ones included.
    return lines.join(QLatin1Char('\n'));
}

} // namespace Interfaces
} // namespace KVB
