/*
 * Builds the window that lists the stored sample records and carries out its commands. The
 * constructor opens the database, creates the search panel, the table and its model, and then
 * connects the buttons, the header and the context menu to the slots. A command gathers record
 * numbers, from the checked records or the highlighted rows, and passes them to SampleDatabase;
 * after a change the model is refreshed or queried again so that the table shows the result. Files
 * are imported in a separate dialog, whose signal triggers that same query. Copying into a project
 * matrix ends by announcing the GUID of the matrix.
 */
#include "sampledb/database.h"

#include "import/selectMatrixForLoadDataDlg.h"
#include "nodes/core/NodeBase.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/settings/nodePreferenceValue.h"
#include "qwtext/QwtPlotZoomerEx.h"
#include "sampledb/core/SampleDatabase.h"
#include "sampledb/core/dataBaseModel.h"
#include "sampledb/databaseLoadFromFile.h"
#include "sampledb/loadDataFromBase2Tab.h"
#include "tables/CustomizeTableView.h"

#include <QAction>
#include <QComboBox>
#include <QCursor>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QSqlRecord>
#include <QTextStream>
#include <QUuid>
#include <QVBoxLayout>

#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_magnifier.h>
#include <qwt_plot_panner.h>
#include <qwt_scale_widget.h>

#include <memory>

using KVB::Interfaces::NodeBase;
using KVB::Interfaces::NodeMatrix;

database::database(NodeBase* project, NodeMatrix* matrix, QWidget* parent)
    : QWidget(parent)
    , m_project(project)
{
    // Closing the window deletes it, so a pointer kept elsewhere must not be used after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("DataBase"));
    setObjectName(QStringLiteral("database"));

    QString error;
    if (!SampleDatabase::open(&error)) {
        QMessageBox::critical(nullptr, tr("Cannot open database"),
                              tr("Unable to establish a database connection.\nThis example needs SQLite support. "
                                 "Please read the Qt SQL driver documentation for information how to build "
                                 "it.\n\nClick Cancel to exit."),
                              QMessageBox::Cancel);
    }

    // The panel comes first because it creates the buttons, the field list and the text box that
    // are connected further down.
    QGroupBox* panel = createSearchPanel();
    m_view = new CustomizeTableView(QStringLiteral("database_tableview"), this);
    m_model = new dataBaseModel(matrix, this);
    m_view->setModel(m_model);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panel);
    layout->addWidget(m_view);

    // The connections wait until the panel, view and model exist. Filling the field list has
    // already made its entry 0 current; had comBoxItemChanged() been connected by then, it would
    // have used a null m_model.
    connect(m_find, &QPushButton::clicked, this, &database::findData);
    connect(m_toTable, &QPushButton::clicked, this, &database::loadDataToTab);
    connect(m_import, &QPushButton::clicked, this, &database::loadData);
    connect(m_view->horizontalHeader(), &QHeaderView::sectionClicked, m_model, &dataBaseModel::mSort);
    connect(m_field, qOverload<int>(&QComboBox::currentIndexChanged), this, &database::comBoxItemChanged);
    connect(m_view, &QWidget::customContextMenuRequested, this, &database::showTabContextMenu);
    m_model->runBaseQuery();
}

database::~database() = default;

NodeMatrix* database::matrix() const
{
    // Gives null while there is no model, so callers have to check the result.
    return m_model ? m_model->matrix() : nullptr;
}

QGroupBox* database::createSearchPanel()
{
    auto* box = new QGroupBox(this);
    box->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_field = new QComboBox(box);
    m_field->setObjectName(QStringLiteral("searchField"));
    // Pairs the text shown to the user with the column searched. The column name travels as the
    // item's data, so findData() doesn't depend on the translated text. The blank first entry
    // stands for no chosen field, and comBoxItemChanged() relies on it being at index 0.
    const QList<QPair<QString, QString>> fields = {
        {QString(), QString()},
        {tr("User Name"), QStringLiteral("Sam_RecordUserName")},
        {tr("Company Name"), QStringLiteral("Sam_CompanyName")},
        {tr("Record Time"), QStringLiteral("Sam_RecordDateTime")},
        {tr("Data Quality"), QStringLiteral("Sam_DataQuality")},
        {tr("Instrumental Name"), QStringLiteral("Sam_InstrumentName")},
        {tr("Sample Name"), QStringLiteral("Sam_SampleName")},
        {tr("Experimental Condition"), QStringLiteral("Sam_ExperimentCondition")},
        {tr("File Type"), QStringLiteral("Sam_DataFileType")},
        {tr("Note 1"), QStringLiteral("Sam_Note1")},
        {tr("Note 2"), QStringLiteral("Sam_Note2")},
        {tr("Note 3"), QStringLiteral("Sam_Note3")}};
    for (const auto& f : fields)
        m_field->addItem(f.first, f.second);
    m_findWhat = new QLineEdit(box);
    m_findWhat->setObjectName(QStringLiteral("findWhat"));
    // The two radio buttons share the parent box, which makes them exclude each other. That is why
    // findData() needs to ask just this one: unchecked means the whole text is to match.
    m_matchPart = new QRadioButton(tr("Match Part"), box);
    m_matchPart->setChecked(true);
    m_matchAll = new QRadioButton(tr("Match all"), box);
    m_find = new QPushButton(tr("Find"), box);
    m_toTable = new QPushButton(tr("Add to Basic Table"), box);
    m_import = new QPushButton(tr("Import Data"), box);

    auto* form = new QFormLayout;
    form->addRow(tr("Search Field"), m_field);
    auto* findLabel = new QLabel(tr("Find what"), box);
    findLabel->setBuddy(m_findWhat);
    form->addRow(findLabel, m_findWhat);
    auto* matchRow = new QHBoxLayout;
    matchRow->addWidget(m_matchPart, 1);
    matchRow->addWidget(m_matchAll, 1);
    matchRow->addWidget(m_find, 2);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(m_toTable, 1);
    buttonRow->addWidget(m_import, 1);
    auto* v = new QVBoxLayout(box);
    v->addLayout(form);
    v->addLayout(matchRow);
    v->addLayout(buttonRow);
    return box;
}

// ---------------------------------------------------------------- table

void database::refresh()
{
    // Also runs when the import dialog reports stored records. The widths are fitted after the
    // query because they depend on the rows it brings in.
    m_model->runBaseQuery();
    m_view->horizontalHeader()->resizeSections(QHeaderView::ResizeToContents);
}

void database::findData()
{
    // Nothing is searched when neither a field nor a text is given. A field with an empty text, or
    // a text without a field, still goes to the model; index -1, for no current entry, counts as
    // no field.
    if (m_field->currentIndex() <= 0 && m_findWhat->text().isEmpty())
        return;
    m_model->search(m_field->currentData().toString(), m_findWhat->text(), m_matchPart->isChecked());
}

void database::comBoxItemChanged(int index)
{
    // Going back to the blank entry drops the text and shows the result of the base query again.
    if (index == 0) {
        m_findWhat->clear();
        m_model->runBaseQuery();
        m_view->horizontalHeader()->resizeSections(QHeaderView::ResizeToContents);
    } else {
        // Selecting the old text lets the next typed character replace it, while the user can
        // still keep it.
        m_findWhat->selectAll();
    }
    m_model->clearSearch();
}

QList<int> database::selectedIds() const
{
    QList<int> ids;
    // selectedRows(0) yields one index for each fully selected row, so a record isn't listed once
    // per column. The view row is turned into a record number at once, because row positions
    // change with the next query or sort.
    if (QItemSelectionModel* sel = m_view->selectionModel())
        for (const QModelIndex& i : sel->selectedRows(0))
            ids << m_model->recordId(i.row());
    return ids;
}

void database::showTabContextMenu()
{
    // The menu lives on the stack and exec() blocks until it closes, so the chosen slot runs while
    // the actions still exist.
    QMenu menu;
    m_copyAct = menu.addAction(tr("Copy"));
    m_insertAct = menu.addAction(tr("Insert"));
    m_deleteAct = menu.addAction(tr("Delete"));
    m_averageAct = menu.addAction(tr("Average Processing."));
    m_previewAct = menu.addAction(tr("Data Preview"));
    m_copyAct->setVisible(false);
    m_insertAct->setVisible(false);
    connect(m_copyAct, &QAction::triggered, this, &database::m_tablCopy);
    connect(m_insertAct, &QAction::triggered, this, &database::m_tablInsert);
    connect(m_deleteAct, &QAction::triggered, this, &database::m_tablDelete);
    connect(m_averageAct, &QAction::triggered, this, &database::m_tablAverProcessing);
    connect(m_previewAct, &QAction::triggered, this, &database::m_dataPlot);
    menu.exec(QCursor::pos());
    // The actions die with the menu at the end of this function, so the members must not keep
    // pointing at them.
    m_copyAct = m_insertAct = m_deleteAct = m_averageAct = m_previewAct = nullptr;
}

bool database::m_tablCopy()
{
    return true;
}

bool database::m_tablInsert()
{
    return true;
}

bool database::m_tablDelete()
{
    // The numbers are collected before the first removal, so later changes to the table can't
    // shift which records are meant.
    const QList<int> ids = selectedIds();
    if (ids.isEmpty())
        return false;
    for (int id : ids) {
        if (!SampleDatabase::remove(id)) {
            // Records removed before the failing one stay removed, so the view is refreshed on
            // this path too. The remaining numbers are not tried.
            emit m_model->refreshView();
            QMessageBox::warning(nullptr, tr("Warning!"), tr("Records Deleted in Failure!"), QMessageBox::Ok);
            return false;
        }
    }
    emit m_model->refreshView();
    return true;
}

// ---------------------------------------------------------------- averaging and preview

bool database::m_tablAverProcessing()
{
    // The records shown checked are the ones averaged; without checks, the
    // highlighted rows.
    QList<int> ids = m_model->checkedIds();
    if (ids.isEmpty())
        ids = selectedIds();
    if (ids.isEmpty())
        return false;
    QList<SampleRecord> recs;
    if (!SampleDatabase::readRecords(ids, recs) || recs.isEmpty())
        return false;
    // Only spectra of one length, all with or all without X, are averaged.
    const int points = recs.first().Sam_DataPoints;
    // The first record sets the pattern for the others. With 100 points and an axis, a record of
    // 100 points without an axis is refused, since is_empty() is then true and equals withX, and
    // so is one whose Y vector has 99 elements. Armadillo would otherwise stop at the sums below
    // because of unequal sizes.
    const bool withX = !recs.first().Sam_DataX.is_empty();
    for (const SampleRecord& r : recs)
        if (r.Sam_DataPoints != points || int(r.Sam_DataY.n_elem) != points || r.Sam_DataX.is_empty() == withX
            || (withX && int(r.Sam_DataX.n_elem) != points))
            return false;

    // The plain mean of all the selected spectra (and of their axes).
    arma::rowvec meanY(arma::uword(points), arma::fill::zeros), meanX;
    if (withX)
        meanX.zeros(arma::uword(points));
    for (const SampleRecord& r : recs) {
        meanY += r.Sam_DataY;
        if (withX)
            meanX += r.Sam_DataX;
    }
    // Point by point: the spectra {1, 4} and {3, 8} add up to {4, 12} and give the mean {2, 6}.
    // The axes are treated the same way.
    meanY /= double(recs.size());
    if (withX)
        meanX /= double(recs.size());

    SampleDatabase::Writer writer;
    if (!writer.ready()) {
        QMessageBox::warning(nullptr, tr("Warning!"), tr("Database Opened in Failure."), QMessageBox::Ok);
        return false;
    }
    // Starting from a copy fills the descriptive fields; what belongs to the first spectrum itself
    // (number, data, ranges, GUID) is replaced below.
    SampleRecord mean = recs.first();   // its descriptive fields and time
    mean.Sam_ID = 0;
    mean.Sam_DataY = meanY;
    mean.Sam_DataX = meanX;
    // min() and max() need at least one element, so empty data get 0 as both limits. The X limits
    // are 0 as well when the records have no axis.
    mean.Sam_DataXmin = withX && points > 0 ? meanX.min() : 0.0;
    mean.Sam_DataXmax = withX && points > 0 ? meanX.max() : 0.0;
    mean.Sam_DataYmin = points > 0 ? meanY.min() : 0.0;
    mean.Sam_DataYmax = points > 0 ? meanY.max() : 0.0;
    // Marks the record as an average; imported rows get 0 here.
    mean.Sam_IsMeanData = 1;
    mean.Sam_GUIDs = QUuid::createUuid().toString();
    if (!writer.store(mean)) {
        QMessageBox::warning(nullptr, tr("Warning"), tr("Data Inserted in Failure."), QMessageBox::Ok);
        return false;
    }
    m_model->runBaseQuery();
    m_view->horizontalHeader()->resizeSections(QHeaderView::ResizeToContents);
    return true;
}

bool database::m_dataPlot()
{
    const QList<int> ids = selectedIds();
    if (ids.isEmpty())
        return false;
    // Both lists are read in one call and used in parallel: the first entry of xs is the axis of
    // the first entry of ys.
    QList<arma::rowvec> xs, ys;
    if (!SampleDatabase::readData(ids, xs, ys) || ys.isEmpty())
        return false;
    // The record with the lowest number is drawn.
    const arma::rowvec& y = ys.first();
    const int n = int(y.n_elem);
    QVector<double> xv(n), yv(n);
    // An axis of another length than the data is ignored, as is a missing one. The points are then
    // numbered from 1, so three values are drawn at x = 1, 2 and 3.
    const bool withX = int(xs.first().n_elem) == n && n > 0;
    for (int i = 0; i < n; ++i) {
        yv[i] = y[arma::uword(i)];
        xv[i] = withX ? xs.first()[arma::uword(i)] : double(i + 1);
    }

    // The plot has no parent and is a window of its own; the attribute makes it delete itself on
    // closing. The attached curve goes with it, and so do the zoomer, panner and magnifier as
    // children of its canvas.
    auto* plot = new QwtPlot(nullptr);
    plot->setAttribute(Qt::WA_DeleteOnClose);
    plot->setObjectName(QStringLiteral("samplePreviewPlot"));
    plot->setWindowTitle(tr("Data Preview"));
    auto* curve = new QwtPlotCurve(QString());
    curve->setPen(Qt::blue, 2, Qt::SolidLine);
    curve->setSamples(xv, yv);
    curve->attach(plot);
    plot->setAxisTitle(QwtPlot::yLeft, tr("y"));
    plot->setAxisTitle(QwtPlot::xBottom, tr("x"));
    plot->replot();
    auto* zoomer = new QwtPlotZoomerEx(plot->canvas(), true);
    // Takes the scales of the drawn curve as the base of the zoom stack, so the curve has to be
    // attached before this.
    zoomer->setZoomBase(true);
    auto* panner = new QwtPlotPanner(plot->canvas());
    // Panning needs Ctrl with the left button, which leaves the plain left button free for
    // zooming.
    panner->setMouseButton(Qt::LeftButton, Qt::ControlModifier);
    auto* magnifier = new QwtPlotMagnifier(plot->canvas());
    // Switches off magnifying by dragging with a button; the mouse wheel still works.
    magnifier->setMouseButton(Qt::NoButton);
    for (int axis = 0; axis < QwtPlot::axisCnt; ++axis)
        if (QwtScaleWidget* w = plot->axisWidget(axis))
            w->setMargin(0);
    plot->resize(800, 560);
    plot->show();
    return true;
}

// ---------------------------------------------------------------- import, export, copy

void database::loadData()
{
    auto* dialog = new databaseLoadFromFile(nullptr);
    m_importDialog = dialog;
    // The dialog sends this signal after Apply too, so the table is brought up to date while the
    // dialog is still open.
    connect(dialog, &databaseLoadFromFile::updaModel, this, &database::refresh);
    dialog->exec();
}

void database::loadDataToFile()
{
    auto* prefs = KVB::Interfaces::nodePreferenceValue::Instance()->getBasicSet();
    QString path = QFileDialog::getSaveFileName(nullptr, tr("Save as"), prefs->getSavePath() + QLatin1Char('/'),
                                                tr("Txt Files(*.txt)"));
    if (path.isEmpty())
        return;
    // A name typed without the ending gets it: "run1" becomes "run1.txt", while "run1.TXT" stays
    // as it is.
    if (!path.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive))
        path += QStringLiteral(".txt");
    prefs->setSavePath(QFileInfo(path).absolutePath());

    // Export goes by the check marks alone; highlighted rows don't stand in for them as they do in
    // averaging.
    const QList<int> ids = m_model->checkedIds();
    if (ids.isEmpty())
        return;
    // Written beside the old file and put in its place only when complete.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    QTextStream out(&file);
    for (int id : ids) {
        SampleRecord rec;
        if (!SampleDatabase::readRecord(id, rec))
            continue;
        // A record begins with an empty line, followed by its Y values, one per line with a
        // trailing comma. A record that can't be read is left out without ending the export.
        out << "\r\n";
        for (double v : rec.Sam_DataY)
            out << v << ",\r\n";
    }
    // The stream buffers its text, so it is flushed before its status is asked. Without commit()
    // QSaveFile throws the new text away and an existing file keeps its content.
    out.flush();
    if (out.status() == QTextStream::Ok)
        file.commit();
}

void database::loadDataToTab()
{
    // The guarded pointer turns null when the project is deleted while this window stays open.
    NodeBase* project = m_project.data();
    if (!project)
        return;
    // A matrix newly made for this copy is held by fresh until it joins the project; for an
    // existing matrix fresh stays empty. Each early return below therefore deletes a new matrix
    // and leaves an existing one alone.
    std::unique_ptr<NodeMatrix> fresh;
    NodeMatrix* target = selectMatrixForLoadDataDlg::chooseTarget(project, fresh);
    if (!target)
        return;
    {
        // The block destroys the dialog, which works on target, before a new matrix can be deleted
        // by the return below.
        loadDataFromBase2Tab dialog(target, m_model, nullptr);
        dialog.exec();
    }
    if (target->isMatEmpty())
        return;   // a new matrix that stayed empty goes
    // release() hands the new matrix over to the project. This comes before the signal, so that a
    // receiver looking up the GUID finds the matrix in the project.
    if (fresh)
        project->PushBackChildNode(fresh.release());
    emit updata_project(target->GetGUID());
}

// ---------------------------------------------------------------- columns

void database::hideColumn(const QString& name, int state)
{
    // The column is found by name, so the order of columns in the query may change; a name missing
    // from the record gives -1 and is ignored. State 0, an unchecked box, hides the column and any
    // other state shows it.
    const int col = m_model->record().indexOf(name);
    if (col >= 0)
        m_view->setColumnHidden(col, state == 0);
}

// These slots take the state of a check box for one column each. Despite their names a checked box
// shows the column, because hideColumn() hides it at state 0.
void database::isRecordUserNameHide(int s) { hideColumn(QStringLiteral("Sam_RecordUserName"), s); }
void database::isCompanyNameHide(int s) { hideColumn(QStringLiteral("Sam_CompanyName"), s); }
void database::isRecordDateTimeHide(int s) { hideColumn(QStringLiteral("Sam_RecordDateTime"), s); }
void database::isDataQualityHide(int s) { hideColumn(QStringLiteral("Sam_DataQuality"), s); }
void database::isInstrumentCategoryHide(int s) { hideColumn(QStringLiteral("Sam_InstrumentCategory"), s); }
void database::isInstrumentNameHide(int s) { hideColumn(QStringLiteral("Sam_InstrumentName"), s); }
void database::isInstrumentModelHide(int s) { hideColumn(QStringLiteral("Sam_InstrumentModel"), s); }
void database::isSampleNameHide(int s) { hideColumn(QStringLiteral("Sam_SampleName"), s); }
void database::isSam_ExperimentConditionHide(int s) { hideColumn(QStringLiteral("Sam_ExperimentCondition"), s); }
void database::isDataPointsdHide(int s) { hideColumn(QStringLiteral("Sam_DataPoints"), s); }
void database::isDataXmindHide(int s) { hideColumn(QStringLiteral("Sam_DataXmin"), s); }
void database::isDataXmaxHide(int s) { hideColumn(QStringLiteral("Sam_DataXmax"), s); }
void database::isDataYminHide(int s) { hideColumn(QStringLiteral("Sam_DataYmin"), s); }
void database::isDataYmaxHide(int s) { hideColumn(QStringLiteral("Sam_DataYmax"), s); }
void database::isMeanDataHide(int s) { hideColumn(QStringLiteral("Sam_IsMeanData"), s); }
void database::isDataFileTypeHide(int s) { hideColumn(QStringLiteral("Sam_DataFileType"), s); }
void database::isNote1Hide(int s) { hideColumn(QStringLiteral("Sam_Note1"), s); }
void database::isNote2dHide(int s) { hideColumn(QStringLiteral("Sam_Note2"), s); }
void database::isNote3Hide(int s) { hideColumn(QStringLiteral("Sam_Note3"), s); }
void database::isGUIDsHide(int s) { hideColumn(QStringLiteral("Sam_GUIDs"), s); }
