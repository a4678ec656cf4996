#pragma once

#include <QPointer>
#include <QWidget>

class CustomizeTableView;
class QAction;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class dataBaseModel;
class databaseLoadFromFile;

namespace KVB {
namespace Interfaces {
class NodeBase;
class NodeMatrix;
} // namespace Interfaces
} // namespace KVB

// The sample database window: the records of the sample table (all but
// their spectra), searched, sorted, edited, deleted and previewed (the
// highlighted rows), averaged (the checked records; the highlighted rows
// when none is checked), exported to text and copied into a data matrix of
// the project (the checked records); files are imported from here too.
class database : public QWidget
{
    Q_OBJECT

public:
    database(KVB::Interfaces::NodeBase* project, KVB::Interfaces::NodeMatrix* matrix, QWidget* parent);
    ~database() override;

    dataBaseModel* model() const { return m_model; }
    CustomizeTableView* tableView() const { return m_view; }
    KVB::Interfaces::NodeMatrix* matrix() const;

signals:
    // Records were copied into the matrix of this GUID.
    void updata_project(QString guid);

public slots:
    void refresh();
    void loadData();
    void findData();
    void loadDataToTab();
    void loadDataToFile();
    void showTabContextMenu();
    bool m_tablCopy();
    bool m_tablInsert();
    bool m_tablDelete();
    bool m_tablAverProcessing();
    bool m_dataPlot();
    void comBoxItemChanged(int index);
    void isRecordUserNameHide(int state);
    void isCompanyNameHide(int state);
    void isRecordDateTimeHide(int state);
    void isDataQualityHide(int state);
    void isInstrumentCategoryHide(int state);
    void isInstrumentNameHide(int state);
    void isInstrumentModelHide(int state);
    void isSampleNameHide(int state);
    void isSam_ExperimentConditionHide(int state);
    void isDataPointsdHide(int state);
    void isDataXmindHide(int state);
    void isDataXmaxHide(int state);
    void isDataYminHide(int state);
    void isDataYmaxHide(int state);
    void isMeanDataHide(int state);
    void isDataFileTypeHide(int state);
    void isNote1Hide(int state);
    void isNote2dHide(int state);
    void isNote3Hide(int state);
    void isGUIDsHide(int state);

private:
    QGroupBox* createSearchPanel();
    // Record numbers of the selected rows, in selection order.
    QList<int> selectedIds() const;
    void hideColumn(const QString& name, int state);

    QPointer<KVB::Interfaces::NodeBase> m_project;
    QComboBox* m_field = nullptr;
    QLineEdit* m_findWhat = nullptr;
    QRadioButton* m_matchPart = nullptr;
    QRadioButton* m_matchAll = nullptr;
    QPushButton* m_find = nullptr;
    QPushButton* m_toTable = nullptr;
    QPushButton* m_import = nullptr;
    CustomizeTableView* m_view = nullptr;
    dataBaseModel* m_model = nullptr;
    QPointer<databaseLoadFromFile> m_importDialog;
    QAction* m_copyAct = nullptr;
    QAction* m_insertAct = nullptr;
    QAction* m_deleteAct = nullptr;
    QAction* m_averageAct = nullptr;
    QAction* m_previewAct = nullptr;
};
