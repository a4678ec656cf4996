#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QFile;
class QGroupBox;
class QLineEdit;
class QSpinBox;
class QTabWidget;

// The preference dialog: interface language, processor cores and the
// X-residual switch of the algorithms, default folders, the default header
// texts of reports and the default fields of sample-database records. Ok
// stores the values and writes them to "Preference Set.ZK.xml" in the
// user's configuration folder (the program folder may not be writable),
// which the next start reads back; Save writes them to a file the user
// names; Open reads such a file into the preferences at once.
//
// The project-protection password is never shown: both password edits start
// empty, a matching pair replaces the stored password (kept only as a salted
// hash), an empty pair keeps it.
class preferenceSetting : public QDialog
{
    Q_OBJECT
public:
    explicit preferenceSetting(QWidget* parent = nullptr);

    // <user's configuration folder>/Preference Set.ZK.xml
    static QString preferenceFilePath();
    // Where earlier versions kept it: <program folder>/Preference Set.ZK.xml
    static QString earlierPreferenceFilePath();
    // Reads a preference file into the preferences; false, with the message
    // in error, when it cannot be read or is refused (they stay as they were).
    static bool readPreferenceFile(const QString& fileName, QString* error = nullptr);
    // At start: the stored preference file, or once, when there is none yet,
    // the program folder's from an earlier version (copied to the new place).
    static bool readStoredPreferences();

public slots:
    void slot_ok();
    void slot_save();
    void slot_load();
    void slot_ProjectChanged(int state);
    void slot_savebrowse();
    void slot_openbrowse();

private:
    QWidget* createBasicTab();
    QWidget* createReportTab();
    QWidget* createDatabaseTab();
    void loadFromPreferences();
    bool applyPreferences();
    // Writes the whole preference set into an open file.
    void writePreferenceFile(QFile& file);
    void warn(const QString& text);

    QTabWidget* m_tabs = nullptr;

    // Basic Setting
    QComboBox* m_language = nullptr;
    QLineEdit* m_openPath = nullptr;
    QLineEdit* m_savePath = nullptr;
    QSpinBox* m_coreNum = nullptr;
    QCheckBox* m_xResidual = nullptr;
    QGroupBox* m_protectionGroup = nullptr;
    QCheckBox* m_protection = nullptr;
    QList<QWidget*> m_protectionWidgets;
    QLineEdit* m_userName = nullptr;
    QLineEdit* m_password = nullptr;
    QLineEdit* m_passwordConfirm = nullptr;

    // Report
    QLineEdit* m_reportUser = nullptr;
    QLineEdit* m_reportCompany = nullptr;
    QLineEdit* m_reportFileName = nullptr;
    QLineEdit* m_reportPurpose = nullptr;
    QLineEdit* m_reportRemark = nullptr;

    // Database, in the order of the database preferences
    QList<QLineEdit*> m_databaseEdits;
};
