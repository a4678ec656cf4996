/*
 * Fills the import dialog from a delimited text file and shows it as a preview grid. The
 * constructor builds the controls, reads the file, then lets the base class finish. A change of
 * the transpose box reads the file again and installs a new preview model.
 */
#include "import/loadDataFromASCIIDlg.h"

#include "import/core/PreviewGridModel.h"
#include "import/core/TextTableReader.h"

#include <QCheckBox>
#include <QDoubleValidator>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

loadDataFromASCIIDlg::loadDataFromASCIIDlg(const QString& fileName, KVB::Interfaces::NodeBase* root)
    : LoadModeImportDlg(fileName, root)
{
    // The controls come first: readTextPreview asks transposeCheck for its state.
    buildLayout(tr("Chemical Coordinate Setting."));
    readTextPreview();
    finishConstruction(tr("Load Data from ASCII File"));
}

QGroupBox* loadDataFromASCIIDlg::buildFirstGroup()
{
    auto* group = new QGroupBox(tr("Basic Setting."));
    auto* v = new QVBoxLayout(group);
    auto* row = new QHBoxLayout;
    transposeCheck = new QCheckBox(tr("Data Transpose"));
    row->addWidget(transposeCheck);
    row->addStretch();
    v->addLayout(row);
    auto* grid = new QGridLayout;
    addHeaderRows(grid, 0);
    for (QSpinBox* s : {deleteRowsSpin, deleteColsSpin, retainRowsSpin, retainColsSpin})
        s->setRange(0, 99);
    v->addLayout(grid);
    return group;
}

void loadDataFromASCIIDlg::setValidators()
{
    for (QLineEdit* e : {locationEdit, currentLengthEdit, targetLengthEdit})
        e->setValidator(new QIntValidator(1, 100000, e));
    for (QLineEdit* e : {currentStartEdit, currentEndEdit, targetStartEdit, targetEndEdit}) {
        auto* v = new QDoubleValidator(0, 1000000, 5, e);
        // The C locale makes the decimal sign a point, so 1.5 is entered the same way whatever the
        // system's language.
        v->setLocale(QLocale::c());
        v->setNotation(QDoubleValidator::StandardNotation);
        e->setValidator(v);
    }
}

QString loadDataFromASCIIDlg::locationText(const QVariant& cell) const
{
    const QString text = cell.toString();
    double v;
    // A cell that parses keeps its own spelling, so 1.50 stays 1.50; a label gives 0.
    return TextTableReader::parseNumber(text, v) ? text : QStringLiteral("0");
}

void loadDataFromASCIIDlg::readTextPreview()
{
    if (fileInfo.filePath().isEmpty())
        return;
    const TextTableReader::Result r = TextTableReader::readEachLineOwnSeparator(fileInfo.filePath());
    if (!r.ok && !r.message.isEmpty()) {
        showWarning(r.message);
        m_refused = true;
    }
    // A failed read installs an empty grid, so a preview model is set either way.
    installPreview(new PreviewGridModel(r.ok ? r.grid : CellGrid(), transposeCheck->isChecked()));
}

void loadDataFromASCIIDlg::slot_Trs(int)
{
    if (hasPreview() || fileInfo.exists())
        readTextPreview();
}
