/*
 * Creates the widgets of the folder import dialog, stores them in its members and lays them out in
 * two panes beside each other. The controls come first and the layouts after them, because one
 * control may be needed by several steps, such as the validator loop and the grid of number
 * fields. Controls are made as children of the dialog or of a small holder, and the layouts then
 * move them into their group boxes, so Qt's parent ownership deletes them. No signals are
 * connected here; only starting values and states are set.
 */
#include "import/FolderImportPanels.h"

#include "base/MyLineEdit.h"
#include "base/NumberBoxWidth.h"
#include "import/loadFileFromFoldDlg.h"
#include "import/tree_view.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleValidator>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTableView>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A label that shows a text wider than `oneLine` pixels on two lines of
// about equal width, broken at a space where the text has one.
QLabel* folderTwoLineLabel(const QString& text, QWidget* parent, int oneLine = 160)
{
    // The label is created first because its own font decides the width of the text.
    auto* label = new QLabel(parent);
    const QFontMetrics fm = label->fontMetrics();
    if (fm.horizontalAdvance(text) <= oneLine) {
        label->setText(text);
        return label;
    }
    // Text with spaces is broken only at a space. Text without any, as in Chinese, may be broken
    // between any two characters.
    const bool spaced = text.contains(QLatin1Char(' '));
    int best = -1, bestWidth = 0;
    // Starting at 1 keeps the first line from being empty.
    for (int i = 1; i < text.size(); ++i) {
        if (spaced && text.at(i) != QLatin1Char(' '))
            continue;
        // A break is as good as its wider line. For words 40, 60 and 50 pixels wide with spaces of
        // 5, breaking after the first gives max(40, 115) = 115 and after the second max(105, 50) =
        // 105, so the second is taken. On a tie the earlier break stays.
        const int width = std::max(fm.horizontalAdvance(text.left(i)), fm.horizontalAdvance(text.mid(i).trimmed()));
        if (best < 0 || width < bestWidth) {
            best = i;
            bestWidth = width;
        }
    }
    // No break is found when the only space is the first character, or the text is a single
    // character; it then stays on one line. The trimming removes the space at the break, which
    // would indent the second line.
    label->setText(best < 0 ? text : text.left(best) + QLatin1Char('\n') + text.mid(best).trimmed());
    return label;
}

} // namespace

// To be run once for a dialog, before any code uses the members it fills: a second run would make
// a second set of widgets, and Qt refuses a second layout on the same widget.
void FolderImportPanels::build(loadFileFromFoldDlg& d)
{
    // Sets the object name by which Qt finds a widget in findChild or a style sheet. Names are
    // plain Latin-1 text and are not translated.
    const auto named = [](QWidget* w, const char* name) {
        w->setObjectName(QLatin1String(name));
        return w;
    };
    // Starts disabled at 0, so that no row or column is cut until a count is entered.
    // FolderBlockImporter converts the box's text with toInt, so a prefix or suffix added here
    // would make it read 0.
    const auto spin = [&](const char* name) {
        auto* s = new QSpinBox(&d);
        named(s, name);
        s->setRange(0, 99);
        s->setEnabled(false);
        return s;
    };
    // Starts disabled and empty; an empty field reads as 0 when it is converted to a number.
    const auto edit = [&](const char* name) {
        auto* e = new QLineEdit(&d);
        named(e, name);
        e->setEnabled(false);
        return e;
    };

    d.m_fileNames = new QComboBox(&d);
    named(d.m_fileNames, "comboBox_fileNames");
    d.m_sheetNames = new QComboBox(&d);
    named(d.m_sheetNames, "comboBox_sheetNames");
    d.m_transpose = new QCheckBox(tr("Data Transpose"), &d);
    named(d.m_transpose, "checkBox_transpose");
    // Radio buttons exclude each other among the children of one parent. Their own holder keeps
    // the five separators a group apart from any other radio button of the dialog.
    auto* separators = new QWidget(&d);
    d.m_auto = new QRadioButton(tr("auto"), separators);
    named(d.m_auto, "radioButton_auto");
    // One button is checked from the start, since FolderFilePreviewer takes the semicolon when
    // none of the other four is.
    d.m_auto->setChecked(true);
    d.m_blank = new QRadioButton(tr("Blank"), separators);
    named(d.m_blank, "radioButton_blank");
    d.m_tab = new QRadioButton(tr("Tab"), separators);
    named(d.m_tab, "radioButton_tab");
    d.m_comma = new QRadioButton(tr("Comma"), separators);
    named(d.m_comma, "radioButton_comma");
    d.m_semicolon = new QRadioButton(tr("Semicolon"), separators);
    named(d.m_semicolon, "radioButton_semicolon");
    d.m_deleteHeader = new QCheckBox(tr("Delete Header"), &d);
    named(d.m_deleteHeader, "checkBox_deleteHeader");
    d.m_deleteRows = spin("spinBox_deleteRows");
    d.m_deleteCols = spin("spinBox_deleteCols");
    d.m_retainHeader = new QCheckBox(tr("Retain Header"), &d);
    named(d.m_retainHeader, "checkBox_retainHeader");
    d.m_headerRows = spin("spinBox_headerRows");
    d.m_headerCols = spin("spinBox_headerCols");
    d.m_xAxisMode = new QComboBox(&d);
    named(d.m_xAxisMode, "comboBox_xAxisMode");
    // The order of the entries fixes their indexes, 0 to 2. Code that goes by the index must be
    // changed along with the order.
    d.m_xAxisMode->addItems({tr("No Chemical Coordinate Included and a Mathematical One Generated automatically."),
                           tr("Chemical Coordinate Included and Input the Location Manually."),
                           tr("No Chemical Coordinate Included and Experimental Conditions Input Manually to "
                              "Produce it")});
    d.m_xLocation = edit("lineEdit_xLocation");
    d.m_curStart = edit("lineEdit_curStart");
    d.m_curEnd = edit("lineEdit_curEnd");
    d.m_curLength = edit("lineEdit_curLength");
    d.m_impStart = edit("lineEdit_impStart");
    d.m_impEnd = edit("lineEdit_impEnd");
    d.m_impLength = edit("lineEdit_impLength");
    d.m_tarStart = edit("lineEdit_tarStart");
    d.m_tarEnd = edit("lineEdit_tarEnd");
    d.m_tarLength = edit("lineEdit_tarLength");
    // One validator, owned by the dialog, serves all ten fields. It governs typing only: setText
    // from code is not held to its range, so the importer tests the values itself.
    auto* validator = new QDoubleValidator(1.0, 100000.0, 7, &d);
    // The imported data's fields only show numbers; they are as wide as the
    // others.
    for (QLineEdit* e : {d.m_xLocation, d.m_curStart, d.m_curEnd, d.m_curLength, d.m_impStart, d.m_impEnd,
                         d.m_impLength, d.m_tarStart, d.m_tarEnd, d.m_tarLength})
        e->setValidator(validator);
    // Called once the spin boxes and number fields exist as children of the dialog. The folder
    // path field is made later and so keeps its own width.
    NumberBoxWidth::fitAll(&d);
    d.m_preview = new QTableView(&d);
    named(d.m_preview, "tableView_preview");
    // The table only shows the file. FolderBlockImporter reads its data from this view's model, so
    // an edited cell would otherwise end up in the import.
    d.m_preview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    d.m_xyPairs = new QCheckBox(tr("Variable X and Dependent Variable y in Pair (Mode xyxyxy)"), &d);
    named(d.m_xyPairs, "checkBox_xyPairs");
    d.m_ignoreFile = new QCheckBox(tr("Ignore the Current File"), &d);
    named(d.m_ignoreFile, "checkBox_ignoreFile");
    d.m_sameSetting = new QCheckBox(tr("The Same Setting Applied to all Files"), &d);
    named(d.m_sameSetting, "checkBox_sameSetting");
    d.m_ok = new QPushButton(QIcon(QStringLiteral(":/res/OK_Btn.png")), tr("OK"), &d);
    named(d.m_ok, "pushButton_OK");
    d.m_cancel = new QPushButton(QIcon(QStringLiteral(":/res/Cancel_Btn.png")), tr("Cancel"), &d);
    named(d.m_cancel, "pushButton_Cancel");
    d.m_apply = new QPushButton(QIcon(QStringLiteral(":/res/apply_Btn.png")), tr("Apply"), &d);
    named(d.m_apply, "pushButton_Apply");
    // Nothing can be confirmed or applied at the start; Cancel stays available.
    d.m_ok->setEnabled(false);
    d.m_apply->setEnabled(false);
    // In a QDialog a push button is an auto-default one and answers the Enter key. With this off,
    // Enter in the path or a number field does not press OK, Apply or Cancel.
    d.m_ok->setAutoDefault(false);
    d.m_apply->setAutoDefault(false);
    d.m_cancel->setAutoDefault(false);

    // The folder tree opens at the last folder and fills its file list.
    d.m_tree = new tree_view();
    // The tree is created without a parent and gets one when it is added to the splitter below.
    // Both it and its file list keep at least 150 pixels, so neither is squeezed away.
    d.m_tree->setMinimumWidth(150);
    d.m_tree->fileList()->setMinimumWidth(150);
    d.m_filePathEdit = new MyLineEdit(&d);
    named(d.m_filePathEdit, "lineEdit_filePath");
    // This is a prompt set as real text, not a placeholder: text() returns it until something else
    // is set, so it must not be taken for a path.
    d.m_filePathEdit->setText(tr("Please Input the File Folder Path Directly."));

    // Left pane: path, tree and file list.
    auto* left = new QFrame(&d);
    auto* leftGrid = new QGridLayout(left);
    leftGrid->setContentsMargins(0, 0, 0, 0);
    auto* treeSplit = new QSplitter(Qt::Horizontal, left);
    // Without this the user could drag a pane to zero width and lose sight of it.
    treeSplit->setChildrenCollapsible(false);
    treeSplit->addWidget(d.m_tree);
    // The file list belongs to the tree's class but is shown as a pane of its own; adding it makes
    // the splitter its parent.
    treeSplit->addWidget(d.m_tree->fileList());
    leftGrid->addWidget(d.m_filePathEdit, 0, 0);
    leftGrid->addWidget(treeSplit, 1, 0);
    // The tree and file list take the spare height, and the path field stays one line high.
    leftGrid->setRowStretch(1, 1);

    // Right pane.
    auto* right = new QWidget(&d);
    auto* box = new QVBoxLayout(right);

    auto* files = new QGroupBox(right);
    auto* filesRow = new QHBoxLayout(files);
    filesRow->addWidget(new QLabel(tr("File Names for Processing."), files));
    // Both lists have a stretch of 2 and share the free width equally while the sheet list is
    // visible.
    filesRow->addWidget(d.m_fileNames, 2);
    filesRow->addStretch();
    d.m_sheetLabel = new QLabel(tr("Sheet Name of the Current Excel File"), files);
    filesRow->addWidget(d.m_sheetLabel);
    filesRow->addWidget(d.m_sheetNames, 2);
    box->addWidget(files);

    auto* other = new QGroupBox(tr("Other Parameters Setting."), right);
    auto* otherBox = new QVBoxLayout(other);
    auto* sepRow = new QHBoxLayout;
    sepRow->addWidget(d.m_transpose);
    sepRow->addStretch();
    sepRow->addWidget(new QLabel(tr("Separator Selection"), other));
    auto* sepLayout = new QHBoxLayout(separators);
    // The holder's own margins would push the buttons out of line with the rest of the row.
    sepLayout->setContentsMargins(0, 0, 0, 0);
    for (QRadioButton* r : {d.m_auto, d.m_blank, d.m_tab, d.m_comma, d.m_semicolon})
        sepLayout->addWidget(r);
    sepRow->addWidget(separators);
    otherBox->addLayout(sepRow);
    auto* counts = new QGridLayout;
    // The columns with the number boxes grow and those with their titles do not. Column 1 is
    // covered by the check boxes, which span columns 0 and 1.
    for (int c : {1, 3, 5})
        counts->setColumnStretch(c, 1);
    counts->addWidget(d.m_deleteHeader, 0, 0, 1, 2);
    counts->addWidget(new QLabel(tr("Row Number"), other), 0, 2);
    counts->addWidget(d.m_deleteRows, 0, 3);
    counts->addWidget(new QLabel(tr("Column Number"), other), 0, 4);
    counts->addWidget(d.m_deleteCols, 0, 5);
    counts->addWidget(d.m_retainHeader, 1, 0, 1, 2);
    counts->addWidget(new QLabel(tr("Row Number"), other), 1, 2);
    counts->addWidget(d.m_headerRows, 1, 3);
    counts->addWidget(new QLabel(tr("Column Number"), other), 1, 4);
    counts->addWidget(d.m_headerCols, 1, 5);
    otherBox->addLayout(counts);
    box->addWidget(other);

    // The group's long titles take two lines, so that the ten number fields
    // and their titles fit a screen 1366 pixels wide.
    auto* axis = new QGroupBox(tr("Parameters Setting for Data Length Correction"), right);
    auto* axisGrid = new QGridLayout(axis);
    const auto axisLabel = [axis](const QString& text) { return folderTwoLineLabel(text, axis); };
    // The grid has seven columns. The mode list spans 0 to 4, so that the location's title and
    // field fall into columns 5 and 6, above the data lengths.
    axisGrid->addWidget(d.m_xAxisMode, 0, 0, 1, 5);
    axisGrid->addWidget(axisLabel(tr("Chemical Coordinate Location")), 0, 5);
    axisGrid->addWidget(d.m_xLocation, 0, 6);
    // The three lines differ only in title and fields, so they are kept in a table and built by
    // one loop. QT_TR_NOOP marks a title for the translation tools but leaves it untranslated; the
    // tr call in the loop looks it up.
    const struct
    {
        const char* title;
        QLineEdit* start;
        QLineEdit* end;
        QLineEdit* length;
    } lines[] = {{QT_TR_NOOP("Current File Information"), d.m_curStart, d.m_curEnd, d.m_curLength},
                 {QT_TR_NOOP("Imported Data Information"), d.m_impStart, d.m_impEnd, d.m_impLength},
                 {QT_TR_NOOP("Targeted Parameters for Data Interpolation"), d.m_tarStart, d.m_tarEnd, d.m_tarLength}};
    // Row 0 holds the mode list, so the lines take rows 1 to 3.
    int row = 1;
    for (const auto& l : lines) {
        axisGrid->addWidget(axisLabel(tr(l.title)), row, 0);
        axisGrid->addWidget(axisLabel(tr("Starting Value of Chemical Coordinate")), row, 1);
        axisGrid->addWidget(l.start, row, 2);
        axisGrid->addWidget(axisLabel(tr("End Value of Chemical Coordinate")), row, 3);
        axisGrid->addWidget(l.end, row, 4);
        axisGrid->addWidget(axisLabel(tr("Data Length")), row, 5);
        axisGrid->addWidget(l.length, row, 6);
        ++row;
    }
    box->addWidget(axis);

    auto* preview = new QGroupBox(tr("Data Preview"), right);
    auto* previewBox = new QVBoxLayout(preview);
    previewBox->addWidget(d.m_preview);
    // The only stretch in this column: the preview gets the extra height when the window grows.
    box->addWidget(preview, 1);

    auto* basic = new QGroupBox(tr("Basic Parameters Setting."), right);
    auto* basicRow = new QHBoxLayout(basic);
    basicRow->addWidget(d.m_xyPairs);
    basicRow->addWidget(d.m_ignoreFile);
    basicRow->addWidget(d.m_sameSetting);
    box->addWidget(basic);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(d.m_ok);
    buttons->addWidget(d.m_cancel);
    buttons->addWidget(d.m_apply);
    box->addLayout(buttons);

    auto* split = new QSplitter(Qt::Horizontal, &d);
    split->setChildrenCollapsible(false);
    split->addWidget(left);
    split->addWidget(right);
    // When the window is resized, the folder pane keeps its width and the settings take the
    // difference.
    split->setStretchFactor(0, 0);
    split->setStretchFactor(1, 1);
    // The folder pane starts narrow; the settings take the rest, so that
    // their titles keep to one line where the width allows.
    split->setSizes({1, 3});
    // Becomes the dialog's own layout, and the splitter in it fills the window.
    auto* outer = new QVBoxLayout(&d);
    outer->addWidget(split);

    // The sheet list and its title matter only for workbooks, so they start hidden. A hidden
    // widget takes no room in its layout, and the file list gets the width.
    d.m_sheetLabel->hide();
    d.m_sheetNames->hide();
    d.resize(1300, 650);
    d.setWindowTitle(tr("Load Data from File Folder"));
}
