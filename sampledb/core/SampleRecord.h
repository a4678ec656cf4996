#pragma once

#include <QString>
#include <QVariant>
#include <armadillo>

// One record of the sample table, in memory: a single spectrum with the
// fields that describe it. The members are named after the table's columns.
struct SampleRecord
{
    int Sam_ID = 0;                   // assigned by the database; 0 before storing
    QString Sam_RecordName;
    QString Sam_RecordUserName;
    QString Sam_CompanyName;
    QVariant Sam_RecordDateTime;      // a QDate, or text
    QString Sam_DataQuality;
    QString Sam_InstrumentCategory;
    QString Sam_InstrumentName;
    QString Sam_InstrumentModel;
    QString Sam_SampleName;
    QString Sam_ExperimentCondition;
    int Sam_DataPoints = 0;
    arma::rowvec Sam_DataX;           // empty: a record without X
    arma::rowvec Sam_DataY;
    double Sam_DataXmin = 0;
    double Sam_DataXmax = 0;
    double Sam_DataYmin = 0;
    double Sam_DataYmax = 0;
    int Sam_IsMeanData = 0;
    QString Sam_DataFileType;
    QString Sam_Note1;
    QString Sam_Note2;
    QString Sam_Note3;
    QString Sam_GUIDs;
};
