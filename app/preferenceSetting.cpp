/*
 * Builds the preference dialog and moves values between its edits, the shared nodePreferenceValue
 * instance and an XML file. The constructor makes the three tabs first and fills them from that
 * instance afterwards, since the filling code needs the widgets. Ok and Save both go through
 * applyPreferences, which copies the edits into the instance, and then writePreferenceFile, which
 * writes the instance and not the edits. Open runs the other way, from file to instance to edits.
 * The static readers do the file part without a dialog, as at program start. The interface
 * language takes a path of its own through QSettings.
 */
#include "app/preferenceSetting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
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
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTextStream>
#include <QVBoxLayout>

#include <algorithm>

#include "algorithms/OrvaneDLLSwitches.h"
#include "nodes/settings/nodePreferenceValue.h"

using KVB::Interfaces::nodePreferenceValue;

namespace {
// Names both the document type and the root element of a written file, so this text is part of the
// file format.
const QString kRootName = QStringLiteral("DefaultParameterProject");
const QString kFileBaseName = QStringLiteral("Preference Set");
// Joined to the base name it gives "Preference Set.ZK.xml". The filters of the two file dialogs
// spell the same ending out in their own texts and have to change with it.
const QString kFileSuffix = QStringLiteral(".ZK.xml");
// In pixels; a lower limit, which alignRowLabels raises when a title needs more.
constexpr int kLabelWidth = 100;
// 16,777,216 bytes. A file of exactly this size is still read, one byte more is refused.
constexpr qint64 kLargestPreferenceFile = 16 * 1024 * 1024;

// The dynamic property marks a label as a row title. alignRowLabels uses it to skip the plain hint
// labels on the same page, whose long texts would otherwise set the width of the title column.
QLabel* rowLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setProperty("preferenceRowLabel", true);
    return label;
}

// The titles of a page's rows share one width, that of the widest title (at
// least kLabelWidth), so that the rows line up and no title is cut short.
void alignRowLabels(QWidget* page)
{
    // Finds labels that are already children of the page, so the call has to come after the rows
    // are built; a title added later would keep its own width.
    const QList<QLabel*> labels = page->findChildren<QLabel*>();
    int width = kLabelWidth;
    // Two passes, because the widest title is known only after the first. Size hints of 60, 95 and
    // 170 give every title a minimum of 170; with 60 and 95 alone the floor of 100 applies.
    for (const QLabel* label : labels)
        if (label->property("preferenceRowLabel").toBool())
            width = std::max(width, label->sizeHint().width());
    for (QLabel* label : labels)
        if (label->property("preferenceRowLabel").toBool())
            label->setMinimumWidth(width);
}

// The interface language lives in the per-user settings, read at start-up.
const QString kSettingsOrganization = QStringLiteral("ZK");
// Organization, application and key together locate the stored language. Changing one of them here
// makes a choice stored earlier unreachable for this dialog, which then shows the default.
const QString kSettingsApplication = QStringLiteral("Orvane");
const QString kLanguageKey = QStringLiteral("language");
} // namespace

preferenceSetting::preferenceSetting(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Preference Setting"));
    // Replaces the default dialog flags as a whole, so each title bar button that is wanted has to
    // be listed.
    setWindowFlags(Qt::Dialog | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowCloseButtonHint);
    resize(700, 380);

    m_tabs = new QTabWidget(this);
    // The pages are created without a parent; addTab passes them to the tab widget, which owns
    // them from then on.
    m_tabs->addTab(createBasicTab(), tr("Basic Setting."));
    m_tabs->addTab(createReportTab(), tr("Report"));
    m_tabs->addTab(createDatabaseTab(), tr("Database"));

    auto* open = new QPushButton(QIcon(QStringLiteral(":/res/loadBatch_Btn.png")), tr("Open"), this);
    auto* save = new QPushButton(QIcon(QStringLiteral(":/res/save.png")), tr("Save"), this);
    auto* ok = new QPushButton(QIcon(QStringLiteral(":/res/OK_Btn.png")), tr("Ok"), this);
    auto* cancel = new QPushButton(QIcon(QStringLiteral(":/res/Cancel_Btn.png")), tr("Cancel"), this);
    open->setObjectName(QStringLiteral("openButton"));
    save->setObjectName(QStringLiteral("saveButton"));
    ok->setObjectName(QStringLiteral("okButton"));
    cancel->setObjectName(QStringLiteral("cancelButton"));
    // Enter in one of the line edits therefore acts as Ok and stores the values.
    ok->setDefault(true);
    // These connections are matched by text at run time. A renamed slot still compiles, and the
    // button then does nothing but leave a warning in the log.
    connect(ok, SIGNAL(clicked()), this, SLOT(slot_ok()));
    // Cancel closes the dialog without touching the preferences; values that an earlier Save or
    // Open in the same dialog already put there stay.
    connect(cancel, SIGNAL(clicked()), this, SLOT(reject()));
    connect(save, SIGNAL(clicked()), this, SLOT(slot_save()));
    connect(open, SIGNAL(clicked()), this, SLOT(slot_load()));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(open);
    buttons->addWidget(save);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addLayout(buttons);

    // Needs the widgets of all three tabs, so it comes after the addTab calls.
    loadFromPreferences();
    // A check box signals only a change of state. When the stored state equals the initial
    // unchecked one, the slot has not run yet, so it is called once by hand to bring the dependent
    // edits in line.
    slot_ProjectChanged(m_protection->checkState());
}

// writableLocation names the folder but does not create it, so code that writes to this path calls
// mkpath first.
QString preferenceSetting::preferenceFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/") + kFileBaseName
           + kFileSuffix;
}

QString preferenceSetting::earlierPreferenceFilePath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/") + kFileBaseName + kFileSuffix;
}

// The steps run from cheap to costly, and the preferences are touched only by the last one, after
// the text has parsed as XML. error is optional: the start-up path passes none and gets just the
// result, while slot_load shows the message.
bool preferenceSetting::readPreferenceFile(const QString& fileName, QString* error)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = tr("File Opened in Failure!");
        return false;
    }
    // The file is ours but may have been damaged: a limit keeps a huge one
    // from being read whole.
    QDomDocument doc;
    // The size is tested first, and the short circuit then skips readAll for a file over the
    // limit.
    if (file.size() > kLargestPreferenceFile || !doc.setContent(file.readAll())) {
        if (error)
            *error = tr("Invalid File Format!");
        return false;
    }
    // A set the preferences refuse (a damaged value) leaves them as they were.
    if (!nodePreferenceValue::Instance()->ReadFromXML(doc.documentElement())) {
        if (error)
            *error = tr("Invalid File Format!");
        return false;
    }
    return true;
}

// False also covers the ordinary first start, when neither file exists; the preferences then keep
// the values they already have.
bool preferenceSetting::readStoredPreferences()
{
    const QString current = preferenceFilePath();
    if (!QFile::exists(current)) {
        // Preferences stored in the program folder by earlier versions move
        // to the user's configuration folder the first time: the old file
        // is read once and stays where it is.
        const QString earlier = earlierPreferenceFilePath();
        if (!QFile::exists(earlier))
            return false;
        // QFile::copy does not create missing folders, so the target folder has to be there before
        // it.
        QDir().mkpath(QFileInfo(current).absolutePath());
        // When the copy fails, for example because the folder cannot be written, the settings are
        // still taken from the old place for this run. The next start finds no new file and tries
        // the copy again.
        if (!QFile::copy(earlier, current))
            return readPreferenceFile(earlier);
    }
    return readPreferenceFile(current);
}

QWidget* preferenceSetting::createBasicTab()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);

    m_language = new QComboBox(page);
    m_language->setObjectName(QStringLiteral("languageCombo"));
    // The index of an entry is what applyPreferences stores, 0 for Chinese and 1 for English, so
    // the order of these two lines is part of the stored format.
    m_language->addItem(tr("Chinese"), 0);
    m_language->addItem(tr("English"), 1);
    const QSettings settings(kSettingsOrganization, kSettingsApplication);
    // No stored value counts as 0, Chinese. Any number other than 0 selects English, so an
    // unexpected 7 still gives a valid index.
    m_language->setCurrentIndex(settings.value(kLanguageKey, 0).toInt() == 0 ? 0 : 1);
    auto* languageRow = new QHBoxLayout;
    languageRow->addWidget(rowLabel(tr("Language"), page));
    languageRow->addWidget(m_language);
    languageRow->addWidget(new QLabel(tr("(Valid after Restart.)"), page));
    languageRow->addStretch();
    layout->addLayout(languageRow);

    m_openPath = new QLineEdit(page);
    m_openPath->setObjectName(QStringLiteral("openPathEdit"));
    auto* openBrowse = new QPushButton(tr("Browse..."), page);
    connect(openBrowse, SIGNAL(clicked()), this, SLOT(slot_openbrowse()));
    auto* openRow = new QHBoxLayout;
    openRow->addWidget(rowLabel(tr("Default Path to Open Files"), page));
    openRow->addWidget(m_openPath);
    openRow->addWidget(openBrowse);
    layout->addLayout(openRow);

    m_savePath = new QLineEdit(page);
    m_savePath->setObjectName(QStringLiteral("savePathEdit"));
    auto* saveBrowse = new QPushButton(tr("Browse..."), page);
    connect(saveBrowse, SIGNAL(clicked()), this, SLOT(slot_savebrowse()));
    auto* saveRow = new QHBoxLayout;
    saveRow->addWidget(rowLabel(tr("Default Path to Save Files"), page));
    saveRow->addWidget(m_savePath);
    saveRow->addWidget(saveBrowse);
    layout->addLayout(saveRow);

    m_coreNum = new QSpinBox(page);
    m_coreNum->setObjectName(QStringLiteral("coreNumSpin"));
    // The inner qMax keeps the range valid should the core count come back as 0. The spin box
    // clamps later values to this range: a stored 16 on a machine reporting 8 cores shows as 8,
    // and the next Ok stores 8.
    m_coreNum->setRange(1, qMax<int>(1, KVB::get_CPU_Core_Num()));
    m_coreNum->setValue(1);
    auto* coreRow = new QHBoxLayout;
    coreRow->addWidget(rowLabel(tr("Parallel Computer Core Num"), page));
    coreRow->addWidget(m_coreNum);
    coreRow->addWidget(
        new QLabel(tr("(Run faster if more core used in parallel computing, but more memory is required.)"), page));
    coreRow->addStretch();
    layout->addLayout(coreRow);

    m_xResidual = new QCheckBox(tr("(More memory is required if the x-residual are calculated.)"), page);
    m_xResidual->setObjectName(QStringLiteral("xResidualCheck"));
    m_xResidual->setChecked(false);
    auto* residualRow = new QHBoxLayout;
    residualRow->addWidget(rowLabel(tr("Calculate X Residual"), page));
    residualRow->addWidget(m_xResidual);
    residualRow->addStretch();
    layout->addLayout(residualRow);
    layout->addStretch();
    // Called once the titled rows are complete. The protection labels built below are plain labels
    // and take no part in the alignment.
    alignRowLabels(page);

    // Project protection: built but not offered (kept hidden, outside the layout).
    m_protectionGroup = new QGroupBox(page);
    m_protectionGroup->setObjectName(QStringLiteral("protectionGroup"));
    m_protection = new QCheckBox(tr("Project Encryption"), m_protectionGroup);
    m_protection->setObjectName(QStringLiteral("protectionCheck"));
    // The slot also uses the edits created below, which works because nothing toggles the box
    // before this method has finished.
    connect(m_protection, SIGNAL(stateChanged(int)), this, SLOT(slot_ProjectChanged(int)));
    auto* userLabel = new QLabel(tr("User Name"), m_protectionGroup);
    m_userName = new QLineEdit(m_protectionGroup);
    m_userName->setObjectName(QStringLiteral("userNameEdit"));
    auto* passwordLabel = new QLabel(tr("Password"), m_protectionGroup);
    m_password = new QLineEdit(m_protectionGroup);
    m_password->setObjectName(QStringLiteral("passwordEdit"));
    m_password->setEchoMode(QLineEdit::Password);
    auto* confirmLabel = new QLabel(tr("Password"), m_protectionGroup);
    m_passwordConfirm = new QLineEdit(m_protectionGroup);
    m_passwordConfirm->setObjectName(QStringLiteral("passwordConfirmEdit"));
    m_passwordConfirm->setEchoMode(QLineEdit::Password);
    auto* grid = new QGridLayout;
    grid->addWidget(userLabel, 0, 0);
    grid->addWidget(m_userName, 0, 1);
    grid->addWidget(passwordLabel, 1, 0);
    grid->addWidget(m_password, 1, 1);
    grid->addWidget(confirmLabel, 1, 2);
    grid->addWidget(m_passwordConfirm, 1, 3);
    auto* groupLayout = new QVBoxLayout(m_protectionGroup);
    groupLayout->addWidget(m_protection);
    groupLayout->addLayout(grid);
    // The widgets that follow the check box, with their labels; slot_ProjectChanged enables and
    // disables them together. The box itself stays out, or it could not be switched on again.
    m_protectionWidgets = {userLabel, m_userName, passwordLabel, m_password, confirmLabel, m_passwordConfirm};
    for (QWidget* w : qAsConst(m_protectionWidgets))
        w->setEnabled(false);
    // Hidden, the group still takes part in loading and applying, so a stored protection state and
    // user name pass through Ok.
    m_protectionGroup->hide();

    return page;
}

QWidget* preferenceSetting::createReportTab()
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    m_reportUser = new QLineEdit(page);
    m_reportCompany = new QLineEdit(page);
    m_reportPurpose = new QLineEdit(page);
    m_reportRemark = new QLineEdit(page);
    m_reportUser->setObjectName(QStringLiteral("reportUserEdit"));
    m_reportCompany->setObjectName(QStringLiteral("reportCompanyEdit"));
    m_reportPurpose->setObjectName(QStringLiteral("reportPurposeEdit"));
    m_reportRemark->setObjectName(QStringLiteral("reportRemarkEdit"));
    grid->addWidget(new QLabel(tr("User Name"), page), 0, 0);
    grid->addWidget(m_reportUser, 0, 1);
    grid->addWidget(new QLabel(tr("Company Name"), page), 0, 2);
    grid->addWidget(m_reportCompany, 0, 3);
    grid->addWidget(new QLabel(tr("Purpose of Data Processing."), page), 1, 0);
    grid->addWidget(m_reportPurpose, 1, 1);
    grid->addWidget(new QLabel(tr("Remark"), page), 1, 2);
    grid->addWidget(m_reportRemark, 1, 3);
    grid->setRowStretch(2, 1);

    // The report file name is not offered here; it is carried through Open
    // and Save unchanged.
    auto* fileNameLabel = new QLabel(tr("File Name"), page);
    fileNameLabel->hide();
    m_reportFileName = new QLineEdit(page);
    m_reportFileName->setObjectName(QStringLiteral("reportFileNameEdit"));
    m_reportFileName->hide();
    return page;
}

QWidget* preferenceSetting::createDatabaseTab()
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    // The order is shared by three places: these titles, the values read in loadFromPreferences
    // and the arguments passed in applyPreferences. A new field has to go to the same position in
    // each, or texts end up under the wrong title.
    const QStringList labels = {tr("Record Name"),       tr("User Name"),          tr("Company Name"),
                                tr("Record Time"),       tr("Data Quality"),       tr("Instrumental Class"),
                                tr("Instrumental Name"), tr("Instrumental Model"), tr("Sample Name"),
                                tr("Experimental Condition"), tr("File Type"),     tr("Note1"),
                                tr("Note2")};
    for (int i = 0; i < labels.size(); ++i) {
        auto* edit = new QLineEdit(page);
        edit->setObjectName(QStringLiteral("databaseEdit%1").arg(i));
        m_databaseEdits << edit;
        // Two fields per row, each taking a title column and an edit column. Field 7 goes to row
        // 3, columns 2 and 3; the last one, 12, to row 6, columns 0 and 1.
        const int row = i / 2;
        const int column = (i % 2) * 2;
        grid->addWidget(new QLabel(labels.at(i), page), row, column);
        grid->addWidget(edit, row, column + 1);
    }
    // Rows 0 to 6 are in use, so the stretch goes to the empty row 7 and pushes the fields to the
    // top.
    grid->setRowStretch(grid->rowCount(), 1);
    return page;
}

// Overwrites what the user has typed on the tabs. The language box is left alone, since its value
// comes from QSettings and not from these preferences.
void preferenceSetting::loadFromPreferences()
{
    nodePreferenceValue* prefs = nodePreferenceValue::Instance();
    const auto* basic = prefs->getBasicSet();
    m_coreNum->setValue(basic->getCoreNum());
    m_xResidual->setChecked(basic->getCalculateXResidual());
    m_savePath->setText(basic->getSavePath());
    m_openPath->setText(basic->getOpenPath());
    // The stored password is only a hash: the edits stay empty and an empty
    // pair keeps it.
    m_password->clear();
    m_passwordConfirm->clear();
    // The check box goes first, because its change signal enables or clears the edits. The user
    // name is cleared explicitly in the other branch, as a box that was already off sends no
    // signal.
    if (basic->isProjectProtected()) {
        m_protection->setChecked(true);
        m_userName->setText(basic->getUserName());
    } else {
        m_protection->setChecked(false);
        m_userName->clear();
    }

    const auto* report = prefs->getReportSet();
    m_reportUser->setText(report->getUser());
    m_reportCompany->setText(report->getCompany());
    m_reportFileName->setText(report->getFileName());
    m_reportPurpose->setText(report->getPurpose());
    m_reportRemark->setText(report->getRemark());

    const auto* db = prefs->getDatabaseSet();
    const QStringList values = {db->getRecordName(),       db->getRecordUserName(),     db->getCompanyName(),
                                db->getRecordDateTime(),   db->getDataQuality(),        db->getInstrumentCategory(),
                                db->getInstrumentName(),   db->getInstrumentModel(),    db->getSampleName(),
                                db->getExperimentCondition(), db->getDataFileType(),    db->getNote1(),
                                db->getNote2()};
    // value() gives an empty text for an index past the end, where at() would fail, so a list that
    // is too short only leaves the last edits blank.
    for (int i = 0; i < m_databaseEdits.size(); ++i)
        m_databaseEdits.at(i)->setText(values.value(i));
}

// Takes the Qt check state, 0 for unchecked and 2 for checked. Switching off also wipes the name
// and both passwords, so switching on again starts with empty edits.
void preferenceSetting::slot_ProjectChanged(int state)
{
    const bool on = state != 0;
    for (QWidget* w : qAsConst(m_protectionWidgets))
        w->setEnabled(on);
    if (!on) {
        m_userName->clear();
        m_password->clear();
        m_passwordConfirm->clear();
    }
}

void preferenceSetting::warn(const QString& text)
{
    QMessageBox::warning(this, tr("Warning!"), text);
}

// Copies the edits into the running program without writing the XML file, which is left to the
// caller. False means that the passwords differ; the check comes before the first store, so
// nothing has changed then and the caller must stop.
bool preferenceSetting::applyPreferences()
{
    if (m_password->text() != m_passwordConfirm->text()) {
        warn(tr("No Matching of the Two Passwords."));
        m_password->clear();
        m_passwordConfirm->clear();
        return false;
    }

    // The temporary QSettings object writes its change out when it is destroyed at the end of this
    // statement. The new language shows only after a restart.
    QSettings(kSettingsOrganization, kSettingsApplication).setValue(kLanguageKey, m_language->currentIndex());

    // These globals belong to the algorithms, so cores and X residual take effect without a
    // restart, unlike the language.
    gOpenMP_core_num = quint16(m_coreNum->value());
    gCalculate_x_residual = m_xResidual->isChecked();

    nodePreferenceValue* prefs = nodePreferenceValue::Instance();
    auto* basic = prefs->getBasicSet();
    const bool protectedOn = m_protection->isChecked();
    // The password is handled only when the basic set reports success. Protection off removes the
    // stored password; protection on with empty edits leaves it as it is, which matters because
    // the edits start empty even when one is stored.
    if (basic->setDefaultPara(m_language->currentIndex(), quint16(m_coreNum->value()), m_xResidual->isChecked(),
                              m_savePath->text(), m_openPath->text(), protectedOn ? m_userName->text() : QString(),
                              protectedOn)) {
        if (!protectedOn)
            basic->clearPassword();
        else if (!m_password->text().isEmpty())
            basic->setPassword(m_password->text());
    }
    // The new password is stored; its clear text is not kept around.
    m_password->clear();
    m_passwordConfirm->clear();

    // The file name comes from a hidden edit that loadFromPreferences filled, so passing it on
    // here keeps the stored one.
    prefs->getReportSet()->setDefaultPara(m_reportUser->text(), m_reportCompany->text(), m_reportFileName->text(),
                                          m_reportPurpose->text(), m_reportRemark->text());

    QStringList db;
    for (const QLineEdit* edit : qAsConst(m_databaseEdits))
        db << edit->text();
    // Relies on the 13 edits made by createDatabaseTab; at() does not tolerate a missing one.
    prefs->getDatabaseSet()->setDefaultPara(db.at(0), db.at(1), db.at(2), db.at(3), db.at(4), db.at(5), db.at(6),
                                            db.at(7), db.at(8), db.at(9), db.at(10), db.at(11), db.at(12));
    return true;
}

// Expects a file already open for writing and leaves closing it to the caller. The stream's
// destructor hands its buffered text to the file on return, so a caller that closes afterwards
// does not cut the end off.
void preferenceSetting::writePreferenceFile(QFile& file)
{
    QDomDocument doc(kRootName);
    QDomElement root = doc.createElement(kRootName);
    doc.appendChild(root);
    nodePreferenceValue::Instance()->Save2XML(doc, root);
    QTextStream out(&file);
    // Paths and names may hold Chinese text, which the system's own code page need not cover.
    out.setCodec("UTF-8");
    doc.save(out, 2);
}

// The dialog closes only after the file was opened and written. If it cannot be opened, the dialog
// stays up with a warning, while the values already apply to the running program.
void preferenceSetting::slot_ok()
{
    if (!applyPreferences())
        return;
    // Opening a file for writing does not create its folder, and on a first start that folder may
    // be missing.
    QDir().mkpath(QFileInfo(preferenceFilePath()).absolutePath());
    QFile file(preferenceFilePath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        warn(tr("File Opened in Failure!"));
        return;
    }
    writePreferenceFile(file);
    file.close();
    accept();
}

// Applies the values before asking for a name, so cancelling the file dialog does not take them
// back. The preference dialog stays open afterwards.
void preferenceSetting::slot_save()
{
    if (!applyPreferences())
        return;
    // Read after applyPreferences, so a folder just typed on the first tab already counts:
    // "D:/data" proposes "D:/data/Preference Set.ZK.xml".
    const QString proposal =
        nodePreferenceValue::Instance()->getBasicSet()->getSavePath() + QStringLiteral("/") + kFileBaseName + kFileSuffix;
    const QString fileName =
        QFileDialog::getSaveFileName(this, tr("Save File"), proposal, tr("Project file (*.ZK.xml)"));
    if (fileName.isEmpty())
        return;
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        warn(tr("File Opened in Failure!"));
        return;
    }
    writePreferenceFile(file);
    QMessageBox::information(this, tr("Information"), tr("File Saved Success."));
    file.close();
    // Remembers the chosen folder in the running preferences, as the start of the next proposal;
    // this comes after the write, so the file just saved holds the previous folder.
    nodePreferenceValue::Instance()->getBasicSet()->setSavePath(QFileInfo(fileName).absolutePath());
}

// Starts in the folder shown in the edit, even if it has not been applied yet. A refused file
// leaves the edits untouched.
void preferenceSetting::slot_load()
{
    const QString fileName =
        QFileDialog::getOpenFileName(this, tr("Open File"), m_openPath->text(), tr("Project File (*.ZK.xml)"));
    if (fileName.isEmpty())
        return;
    QString error;
    if (!readPreferenceFile(fileName, &error)) {
        warn(error);
        return;
    }
    // The file went into the preferences, not into the widgets, so the tabs are refilled from
    // there.
    loadFromPreferences();
}

// Changes only the edit; the folder reaches the preferences with the next Ok or Save. A cancelled
// dialog returns an empty text, which must not erase the current path.
void preferenceSetting::slot_savebrowse()
{
    const QString dir = QFileDialog::getExistingDirectory(this, tr("Save Path"), m_savePath->text(),
                                                          QFileDialog::ShowDirsOnly);
    if (!dir.isEmpty())
        m_savePath->setText(dir);
}

void preferenceSetting::slot_openbrowse()
{
    const QString dir = QFileDialog::getExistingDirectory(this, tr("Open Path"), m_openPath->text(),
                                                          QFileDialog::ShowDirsOnly);
    if (!dir.isEmpty())
        m_openPath->setText(dir);
}
