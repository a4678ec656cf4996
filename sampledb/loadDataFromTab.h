#pragma once

#include "sampledb/core/SampleDatabase.h"
#include "sampledb/core/SampleRecord.h"

#include <QDialog>
#include <QStringList>
#include <armadillo>

#include <memory>

class QLineEdit;
class QTableView;
class QStandardItemModel;

// Turns the rows of a table of the project into records of the sample
// database: one record per sample row, sharing the information typed here;
// the table's X axis, when it has one (row 0 of data), goes with every record.
class loadDataFromTab : public QDialog
{
    Q_OBJECT

public:
    // The twenty information fields, in the order of the information file.
    enum Field {
        RecordName, UserName, CompanyName, SampleName, DataQuality, FileType, RecordTime,
        ExperimentalCondition, InstrumentCategory, InstrumentName, InstrumentModel, Note1, Note2, Note3,
        TotalPoints, MinX, MaxX, MinY, MaxY, AverageValues, FieldCount
    };

    loadDataFromTab(const arma::mat& data, QStringList rowGUIDs, QString tableDefinition, QString tableName,
                    bool hasX, QWidget* parent = nullptr);
    ~loadDataFromTab() override;

    QLineEdit* field(Field f) const { return m_fields[f]; }
    QTableView* preview() const { return m_preview; }

public slots:
    bool loadSampleInformation();
    bool saveSampleInformation();
    bool loadDataFromTabToDataBase();

private:
    bool insertSampleRecord();
    void fillFields();
    void fillPreview();

    arma::mat m_data;
    QStringList m_rowGUIDs;
    bool m_hasX = false;
    QLineEdit* m_fields[FieldCount] = {};
    QLineEdit* m_tableDefinition = nullptr;
    QLineEdit* m_tableName = nullptr;
    QLineEdit* m_chemicalAxis = nullptr;
    QTableView* m_preview = nullptr;
    QStandardItemModel* m_previewModel = nullptr;
    std::unique_ptr<SampleRecord> m_record;
    std::unique_ptr<SampleDatabase::Writer> m_writer;   // while one Ok stores
};
