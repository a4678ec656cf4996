/*
 * Shows a data table in a dialog, lets the user describe it and stores its data rows in the sample
 * database, one record per row. The constructor builds the widgets, then fills the fields and the
 * preview from the matrix; when the table has an X axis, that axis is row 0 and the data start at
 * row 1. Ok gathers the texts into one shared record, completes it for each data row and hands it
 * to a writer that exists only during that loop. The descriptive texts can also be saved to and
 * loaded from a comma-separated text file, where a text's position is its field number.
 */
#include "sampledb/loadDataFromTab.h"

#include "nodes/settings/nodePreferenceValue.h"

#include <QByteArray>
#include <QDate>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardItemModel>
#include <QTableView>
#include <QTextStream>
#include <QVBoxLayout>

namespace {

// What an information file may hold: twenty short texts. Anything larger is
// not one.
const qint64 kMaxInformationFile = 1 << 20;

// The default format of arg keeps six significant digits and a plain %1 ignores the locale:
// 0.123456789 gives 0.123457 and 1234567 gives 1.23457e+06. The text is for display; the numbers
// stored in a record are taken from the matrix.
QString number(double v)
{
    return QStringLiteral("%1").arg(v);
}

} // namespace

// The row GUIDs count data rows only, so with an X axis the first GUID belongs to matrix row 1.
loadDataFromTab::loadDataFromTab(const arma::mat& data, QStringList rowGUIDs, QString tableDefinition,
                                 QString tableName, bool hasX, QWidget* parent)
    : QDialog(parent)
    , m_data(data)
    , m_rowGUIDs(std::move(rowGUIDs))
    , m_hasX(hasX)
{
    // Closing destroys the dialog, so it has to be created with new, and no pointer to it may be
    // used after it closes.
    setAttribute(Qt::WA_DeleteOnClose);

    auto* info = new QGroupBox(tr("Table Information"), this);
    m_tableDefinition = new QLineEdit(tableDefinition, info);
    m_tableName = new QLineEdit(tableName, info);
    m_chemicalAxis = new QLineEdit(hasX ? tr("Table with x-axis") : tr("No Chemical Axis Included!"), info);
    auto* infoRow = new QHBoxLayout(info);
    // The first entry spells out the pair type; the bare brace lists after it have no type of
    // their own and take it from there.
    for (auto [label, edit] : {std::pair<QString, QLineEdit*>{tr("Table Definition"), m_tableDefinition},
                               {tr("Table Name"), m_tableName},
                               {tr("Chemical Axis"), m_chemicalAxis}}) {
        edit->setEnabled(false);
        infoRow->addWidget(new QLabel(label, info));
        infoRow->addWidget(edit);
    }

    // Indexed by field number, so the order here must follow the field enumeration. A field added
    // there needs its label at the same position and a place in the grid rows below, which is
    // where its line edit is created.
    const QString labels[FieldCount] = {
        tr("Record Name"),  tr("User Name"),    tr("Company Name"),         tr("Sample Name"),
        tr("Data Quality"), tr("File Type"),    tr("Record Time"),          tr("Experimental Condition"),
        tr("Instrumental tCategory"), tr("Instrumental Name"), tr("Instrumental Model"), tr("Note 1"),
        tr("Note 2"),       tr("Note 3"),       tr("Total Points"),         tr("Min (x)"),
        tr("Max (x)"),      tr("Min (y)"),      tr("Max (y)"),              tr("Average Values")};
    auto* fields = new QGroupBox(this);
    auto* grid = new QGridLayout(fields);
    // Seven rows of up to three fields; Experimental Condition is wide.
    const QVector<QVector<int>> rows = {{RecordName, UserName, CompanyName},
                                        {SampleName, DataQuality, FileType},
                                        {RecordTime, ExperimentalCondition},
                                        {InstrumentCategory, InstrumentName, InstrumentModel},
                                        {Note1, Note2, Note3},
                                        {TotalPoints, MinX, MaxX},
                                        {MinY, MaxY, AverageValues}};
    for (int r = 0; r < rows.size(); ++r) {
        for (int k = 0; k < rows[r].size(); ++k) {
            const int f = rows[r][k];
            m_fields[f] = new QLineEdit(fields);
            m_fields[f]->setObjectName(QStringLiteral("field%1").arg(f));
            grid->addWidget(new QLabel(labels[f], fields), r, 3 * k);
            // Each field takes three grid columns, one for the label and two for the edit. The
            // wide one stands second in its row: its label is in column 3 and its edit spans
            // columns 4 to 8, ending level with the third field of the other rows.
            grid->addWidget(m_fields[f], r, 3 * k + 1, 1, f == ExperimentalCondition ? 5 : 2);
        }
    }
    for (int f : {int(RecordTime), int(TotalPoints), int(MinX), int(MaxX), int(MinY), int(MaxY),
                  int(AverageValues)})
        m_fields[f]->setEnabled(false);

    auto* load = new QPushButton(tr("Load Sample Information"), this);
    auto* save = new QPushButton(tr("Save Sample Information"), this);
    auto* ok = new QPushButton(tr("Ok"), this);
    ok->setObjectName(QStringLiteral("okButton"));
    auto* cancel = new QPushButton(tr("Cancel"), this);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {load, save, ok, cancel})
        buttons->addWidget(b);

    m_preview = new QTableView(this);
    m_preview->setEditTriggers(QAbstractItemView::NoEditTriggers);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(info);
    layout->addWidget(fields);
    layout->addLayout(buttons);
    layout->addWidget(m_preview);

    fillFields();
    fillPreview();

    connect(load, &QPushButton::clicked, this, &loadDataFromTab::loadSampleInformation);
    connect(save, &QPushButton::clicked, this, &loadDataFromTab::saveSampleInformation);
    connect(ok, &QPushButton::clicked, this, &loadDataFromTab::loadDataFromTabToDataBase);
    // Slots run in the order they were connected, so the rows are stored before the dialog closes.
    // It closes whatever the storing returns.
    connect(ok, &QPushButton::clicked, this, &QWidget::close);
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);
}

loadDataFromTab::~loadDataFromTab() = default;

void loadDataFromTab::fillFields()
{
    m_fields[RecordTime]->setText(QDate::currentDate().toString(Qt::TextDate));
    const arma::uword first = m_hasX ? 1 : 0;
    if (m_data.n_cols > 0 && m_data.n_rows > 0) {
        // The ends of the axis, also for a table that is only its X row.
        if (m_hasX) {
            m_fields[MinX]->setText(number(m_data(0, 0)));
            m_fields[MaxX]->setText(number(m_data(0, m_data.n_cols - 1)));
        }
        // One entry per data row, joined by commas: a table with an X row and two data rows shows
        // two minima and two maxima.
        QStringList lows, highs;
        for (arma::uword r = first; r < m_data.n_rows; ++r) {
            lows << number(m_data.row(r).min());
            highs << number(m_data.row(r).max());
        }
        m_fields[MinY]->setText(lows.join(QLatin1Char(',')));
        m_fields[MaxY]->setText(highs.join(QLatin1Char(',')));
    }
    m_fields[TotalPoints]->setText(QString::number(m_data.n_cols));
    m_fields[AverageValues]->setText(QStringLiteral("0"));
}

void loadDataFromTab::fillPreview()
{
    if (m_data.is_empty())
        return;
    // The view does not own its model; as a child of the dialog the model is deleted along with
    // it.
    m_previewModel = new QStandardItemModel(int(m_data.n_rows), int(m_data.n_cols), this);
    for (arma::uword r = 0; r < m_data.n_rows; ++r)
        for (arma::uword c = 0; c < m_data.n_cols; ++c) {
            // The same six-digit text as the fields, whatever the locale.
            m_previewModel->setItem(int(r), int(c), new QStandardItem(number(m_data(r, c))));
        }
    m_preview->setModel(m_previewModel);
}

// ---------------------------------------------------------------- storing

bool loadDataFromTab::loadDataFromTabToDataBase()
{
    if (m_data.is_empty())
        return false;
    // One record serves all rows. What describes the whole table is set once here, and the loop
    // below replaces only what differs from row to row.
    m_record = std::make_unique<SampleRecord>();
    SampleRecord& r = *m_record;
    r.Sam_RecordName = m_fields[RecordName]->text();
    r.Sam_RecordUserName = m_fields[UserName]->text();
    r.Sam_CompanyName = m_fields[CompanyName]->text();
    // Taken anew rather than parsed from the field, whose text is only for display.
    r.Sam_RecordDateTime = QDate::currentDate();
    r.Sam_DataQuality = m_fields[DataQuality]->text();
    r.Sam_InstrumentCategory = m_fields[InstrumentCategory]->text();
    r.Sam_InstrumentName = m_fields[InstrumentName]->text();
    r.Sam_InstrumentModel = m_fields[InstrumentModel]->text();
    r.Sam_SampleName = m_fields[SampleName]->text();
    r.Sam_ExperimentCondition = m_fields[ExperimentalCondition]->text();
    r.Sam_DataFileType = m_fields[FileType]->text();
    r.Sam_Note1 = m_fields[Note1]->text();
    r.Sam_Note2 = m_fields[Note2]->text();
    r.Sam_Note3 = m_fields[Note3]->text();
    // Text that is not a whole number gives 0.
    r.Sam_IsMeanData = m_fields[AverageValues]->text().toInt();
    r.Sam_DataPoints = int(m_data.n_cols);
    // The axis ends as numbers, not as their six-digit text.
    r.Sam_DataXmin = m_hasX ? m_data(0, 0) : 0.0;
    r.Sam_DataXmax = m_hasX ? m_data(0, m_data.n_cols - 1) : 0.0;

    // The database is opened when it is first needed.
    SampleDatabase::open();
    m_writer = std::make_unique<SampleDatabase::Writer>();
    const arma::uword first = m_hasX ? 1 : 0;
    for (arma::uword i = first; i < m_data.n_rows; ++i) {
        // Every record carries its own copy of the axis; without one its X is empty.
        r.Sam_DataX = m_hasX ? arma::rowvec(m_data.row(0)) : arma::rowvec();
        r.Sam_DataY = m_data.row(i);
        // A list shorter than the data rows yields an empty GUID instead of an access out of
        // range.
        r.Sam_GUIDs = m_rowGUIDs.value(int(i - first));
        r.Sam_DataYmin = r.Sam_DataY.min();
        r.Sam_DataYmax = r.Sam_DataY.max();
        r.Sam_RecordName = m_fields[RecordName]->text();
        // Stops at the first failure, so the user gets one message and not one for each remaining
        // row.
        if (!insertSampleRecord())
            break;
    }
    m_writer.reset();
    return true;
}

bool loadDataFromTab::insertSampleRecord()
{
    // The writer is null except while the storing loop runs, so it is tested before it is asked
    // whether it is ready.
    if (!m_writer || !m_writer->ready()) {
        QMessageBox::warning(nullptr, tr("Warning!"), tr("DataBase Opened in Failure!"), QMessageBox::Ok);
        return false;
    }
    if (!m_writer->store(*m_record)) {
        QMessageBox::warning(nullptr, tr("Warning"), tr("Data Inserted in Failure."), QMessageBox::Ok);
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- information file

bool loadDataFromTab::saveSampleInformation()
{
    auto* prefs = KVB::Interfaces::nodePreferenceValue::Instance()->getBasicSet();
    QString path = QFileDialog::getSaveFileName(nullptr, tr("Save as"), prefs->getSavePath() + QLatin1Char('/'),
                                                tr("Txt files (*.txt);; all Files (*)"));
    if (path.isEmpty())
        return false;
    // The test ignores case: DATA.TXT stays as it is, while notes.dat becomes notes.dat.txt.
    if (!path.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive))
        path += QStringLiteral(".txt");
    prefs->setSavePath(QFileInfo(path).absolutePath());
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves an existing file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return true;
    QTextStream out(&file);
    // The record time is written although loading skips it, because it holds the place that keeps
    // the later texts at their field numbers.
    for (int f = RecordName; f <= Note3; ++f)
        out << m_fields[f]->text() << ',';
    // The stream buffers its text; without the flush a write error would not yet show in the
    // status, and the commit could miss the end of the text.
    out.flush();
    if (out.status() == QTextStream::Ok)
        file.commit();
    return true;
}

bool loadDataFromTab::loadSampleInformation()
{
    auto* prefs = KVB::Interfaces::nodePreferenceValue::Instance()->getBasicSet();
    const QString path = QFileDialog::getOpenFileName(nullptr, tr("Open File"), prefs->getOpenPath() + QLatin1Char('/'),
                                                      tr("Txt files (*.txt);; all Files (*)"));
    if (path.isEmpty())
        return false;
    prefs->setOpenPath(QFileInfo(path).absolutePath());
    // Only a plain file of modest size: a pipe or a device could block the
    // dialog or never end.
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > kMaxInformationFile)
        return true;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return true;
    // Asks for one byte more than the limit, so a file that grew after its size was checked is
    // noticed and not silently cut off.
    QByteArray bytes = file.read(kMaxInformationFile + 1);
    if (bytes.size() > kMaxInformationFile)
        return true;
    QTextStream in(&bytes, QIODevice::ReadOnly);
    while (!in.atEnd()) {
        // Each line starts again at the first field, so a later line overwrites an earlier one. A
        // line with two values sets two fields and leaves the others as they are.
        const QStringList values = in.readLine().split(QLatin1Char(','));
        // Values beyond the twenty fields have nowhere to go; the record time
        // is always today's.
        for (int k = 0; k < values.size() && k < FieldCount; ++k)
            if (k != RecordTime)
                m_fields[k]->setText(values.at(k));
    }
    return true;
}
