// A model cannot be used without its copy of the data, the methods that made
// that data (kept under the copy) and its own methods: new samples are
// treated by all of them before the model applies. A file in which any of
// those parts is damaged, a method among them lacks a parameter or what it
// fitted, or holds a fitted state that cannot treat the data, leaves out the
// model whole and names it with the reason; the rest of the file is read.
// Damage elsewhere under a model leaves out that node alone.
#include <QtTest>

#include <QTemporaryDir>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <tuple>

#include "nodes/commands/MakingMethods.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/commands/NodeCommandPretreatCenterScale.h"
#include "nodes/commands/NodeCommandPretreatDerivativeDiff.h"
#include "nodes/commands/NodeCommandPretreatDerivativeSG.h"
#include "nodes/commands/NodeCommandPretreatMSC.h"
#include "nodes/core/NodeProject.h"
#include "nodes/io/BlockChecksum.h"
#include "nodes/io/ProjectFile.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/NodeCommandModelPLS.h"
#include "nodes/models/NodeCommandModelSVC.h"
#include "nodes/models/NodeCommandModelSVR.h"
#include "nodes/models/NodeModelPLS.h"
#include "nodes/models/NodeModelTransfer.h"

#include "ProjectXmlEdit.h"
#include "support/TestFixtures.h"

using namespace KVB;
using namespace KVB::Interfaces;
using ProjectXmlEdit::withXml;
using ProjectXmlEdit::xmlOf;

namespace {

const QString kMsc = QStringLiteral("Data/pretreated/Pretreatment Batch/MSC");
const QString kDerivative = QStringLiteral("Data/pretreated/Pretreatment Batch/Savitzky-Golay Derivative");

using ProjectXmlEdit::readFile;
using ProjectXmlEdit::writeFile;

// The <Child> element reached from e (the root or a <Child>) through the
// children named in path; null when one is missing.
QDomElement childAt(QDomElement e, const QStringList& path)
{
    for (const QString& name : path) {
        QDomElement found;
        for (QDomElement c = e.firstChildElement(QStringLiteral("Children")).firstChildElement(QStringLiteral("Child"));
             !c.isNull() && found.isNull(); c = c.nextSiblingElement(QStringLiteral("Child")))
            if (c.attribute(QStringLiteral("Name")) == name)
                found = c;
        e = found;
        if (e.isNull())
            break;
    }
    return e;
}

QDomElement contentOf(const QDomElement& child)
{
    return child.firstChildElement(QStringLiteral("Node")).firstChildElement(QStringLiteral("Content"));
}

// The XML of file as a document, edited by edit (which may change the
// file's data blocks too), put back with its checksum written anew.
QByteArray edited(QByteArray file, const std::function<void(QDomElement& root, QByteArray& file)>& edit)
{
    QDomDocument doc;
    if (!doc.setContent(xmlOf(file)))
        return QByteArray();
    QDomElement root = doc.documentElement();
    edit(root, file);
    return withXml(file, doc.toByteArray(1));
}

// A data block's values as doubles: takes the block's element (offset,
// bytes, xxh64) and writes the changed values and their checksum back.
void changeBlock(QDomElement block, QByteArray& file, const std::function<void(QVector<double>&)>& change)
{
    const int offset = block.attribute(QStringLiteral("offset")).toInt();
    const int bytes = block.attribute(QStringLiteral("bytes")).toInt();
    QVector<double> values(bytes / 8);
    std::memcpy(values.data(), file.constData() + offset, size_t(bytes));
    change(values);
    std::memcpy(file.data() + offset, values.constData(), size_t(values.size()) * 8);
    const int kept = values.size() * 8;
    block.setAttribute(QStringLiteral("bytes"), kept);
    block.setAttribute(QStringLiteral("xxh64"),
                       BlockChecksum::toText(BlockChecksum::of(file.constData() + offset, kept)));
}

// One byte inside the data block of block's element changed, its
// checksum left as it was.
void flipInBlock(const QDomElement& block, QByteArray& file)
{
    const int at = block.attribute(QStringLiteral("offset")).toInt() + 17;
    file[at] = char(file[at] ^ 0x10);
}

QStringList names(const NodeBase* node)
{
    QStringList out;
    for (const NodeBase* c : node->GetChildren())
        out << c->GetName();
    return out;
}

struct Crafted
{
    const char* name;
    std::function<void(QDomElement& root, QByteArray& file)> edit;
    QString leftOut;   // the beginning of the entry naming the model
    QString reason;    // what it says further on
};

QString withoutPart(const QString& part, const QString& path)
{
    return QStringLiteral("\"PLS\": incomplete without %1 \"%2\", which cannot be read: ").arg(part, path);
}

QDomElement modelPart(QDomElement& root, const QString& path)
{
    return childAt(root, QString(QStringLiteral("PLS/") + path).split(QLatin1Char('/')));
}

QList<Crafted> craftedCases()
{
    const QString method = QStringLiteral("its method");
    auto setAttribute = [](const QString& path, const QString& key, const QString& value) {
        return [=](QDomElement& root, QByteArray&) { contentOf(modelPart(root, path)).setAttribute(key, value); };
    };
    auto reference = [](QDomElement& root) {
        return contentOf(modelPart(root, kMsc)).firstChildElement(QStringLiteral("Fitted")).firstChildElement(
            QStringLiteral("Reference"));
    };
    return {
        {"derivative without its polynomial order",
         [](QDomElement& root, QByteArray&) {
             contentOf(modelPart(root, kDerivative)).removeAttribute(QStringLiteral("PolyOrder"));
         },
         withoutPart(method, kDerivative), QStringLiteral("parameters not stored: PolyOrder")},
        {"MSC without its fitted reference",
         [](QDomElement& root, QByteArray&) {
             QDomElement content = contentOf(modelPart(root, kMsc));
             content.removeChild(content.firstChildElement(QStringLiteral("Fitted")));
         },
         withoutPart(method, kMsc), QStringLiteral("the state it fitted to the calibration data is not stored (Reference)")},
        {"polynomial order 99", setAttribute(kDerivative, QStringLiteral("PolyOrder"), QStringLiteral("99")),
         withoutPart(method, kDerivative), QStringLiteral("The polynomial order must lie in [1, 5]")},
        {"negative window", setAttribute(kDerivative, QStringLiteral("LeftWnd"), QStringLiteral("-3")),
         withoutPart(method, kDerivative), QStringLiteral("parameter LeftWnd out of range")},
        {"derivative order 0", setAttribute(kDerivative, QStringLiteral("DerivOrder"), QStringLiteral("0")),
         withoutPart(method, kDerivative), QStringLiteral("parameter DerivOrder out of range")},
        {"derivative order 7", setAttribute(kDerivative, QStringLiteral("DerivOrder"), QStringLiteral("7")),
         withoutPart(method, kDerivative), QStringLiteral("The derivative order must lie in [1, 2]")},
        {"MSC method 9", setAttribute(kMsc, QStringLiteral("Method"), QStringLiteral("9")), withoutPart(method, kMsc),
         QStringLiteral("parameter Method out of range")},
        {"NaN in the reference",
         [=](QDomElement& root, QByteArray& file) {
             changeBlock(reference(root), file, [](QVector<double>& v) { v[200] = std::numeric_limits<double>::quiet_NaN(); });
         },
         withoutPart(method, kMsc), QStringLiteral("holds values that are not finite")},
        {"reference of 400 of 401 values",
         [=](QDomElement& root, QByteArray& file) {
             QDomElement block = reference(root);
             block.setAttribute(QStringLiteral("cols"), 400);
             changeBlock(block, file, [](QVector<double>& v) { v.removeLast(); });
         },
         QStringLiteral("\"PLS\": incomplete: its method \"%1\" does not fit its copy of the data: ").arg(kMsc),
         QStringLiteral("its fitted \"Reference\" holds 400 values; the data it treats have 401 variables")},
        {"the model's own centring without its state",
         [](QDomElement& root, QByteArray&) {
             QDomElement content = contentOf(modelPart(root, QStringLiteral("Batch/Center and Scale")));
             content.removeChild(content.firstChildElement(QStringLiteral("Fitted")));
         },
         withoutPart(method, QStringLiteral("Batch/Center and Scale")),
         QStringLiteral("the state it fitted to the calibration data is not stored (Center, Spread)")},
        {"the model's own centring without its method",
         [](QDomElement& root, QByteArray&) {
             contentOf(modelPart(root, QStringLiteral("Batch/Center and Scale"))).removeAttribute(QStringLiteral("Center"));
         },
         withoutPart(method, QStringLiteral("Batch/Center and Scale")), QStringLiteral("parameters not stored: Center")},
        {"the model's command with a number of components out of range",
         [](QDomElement& root, QByteArray&) {
             contentOf(modelPart(root, QStringLiteral("Batch/PLS")))
                 .firstChildElement(QStringLiteral("ModelParameters"))
                 .setAttribute(QStringLiteral("maxPC"), 0);
         },
         withoutPart(method, QStringLiteral("Batch/PLS")), QStringLiteral("parameter maxPC out of range")},
        {"a data folder without the copy",
         [](QDomElement& root, QByteArray&) {
             QDomElement data = modelPart(root, QStringLiteral("Data"));
             QDomElement children = data.firstChildElement(QStringLiteral("Children"));
             children.removeChild(children.firstChildElement(QStringLiteral("Child")));
             children.setAttribute(QStringLiteral("Count"), 0);
         },
         QStringLiteral("\"PLS\": incomplete: its data folder \"Data\" holds no copy of its data"), QString()},
        {"no data folder",
         [](QDomElement& root, QByteArray&) {
             QDomElement data = modelPart(root, QStringLiteral("Data"));
             data.parentNode().removeChild(data);
         },
         QStringLiteral("\"PLS\": incomplete: it holds no copy of the data it was made with"), QString()},
    };
}

// A support vector model's stored record (the kept value "Svm": type,
// kernel, degree, gamma, coef0, C, nu, epsilon, tolerance, cache,
// shrinking, probability) with values changed at their indices.
std::function<void(QDomElement&, QByteArray&)> svmRecordEdit(const QString& model, QMap<int, double> values)
{
    return [=](QDomElement& root, QByteArray& file) {
        QDomElement kept = contentOf(childAt(root, {model})).firstChildElement(QStringLiteral("KeptModel"));
        QDomElement v = kept.firstChildElement(QStringLiteral("Value"));
        while (!v.isNull() && v.attribute(QStringLiteral("key")) != QLatin1String("Svm"))
            v = v.nextSiblingElement(QStringLiteral("Value"));
        changeBlock(v.firstChildElement(QStringLiteral("M")), file, [&](QVector<double>& record) {
            for (auto it = values.cbegin(); it != values.cend(); ++it)
                record[it.key()] = it.value();
        });
    };
}

// The command in a support vector model's batch with its attribute key set to value.
std::function<void(QDomElement&, QByteArray&)> svmCommandEdit(const QString& model, const QString& key,
                                                             const QString& value)
{
    return [=](QDomElement& root, QByteArray&) {
        contentOf(childAt(root, {model, QStringLiteral("Batch"), model}))
            .firstChildElement(QStringLiteral("Parameters"))
            .setAttribute(key, value);
    };
}

struct SvmCrafted
{
    const char* name;
    QString model;
    std::function<void(QDomElement& root, QByteArray& file)> edit;
    QString leftOut;   // the beginning of the entry naming the model
    QString reason;    // what it says further on
};

QList<SvmCrafted> svmCases()
{
    const QString svr = QStringLiteral("SVR"), svc = QStringLiteral("SVC");
    const auto record = [](const QString& model) {
        return QStringLiteral("\"%1\": %1: its stored parameters (\"Svm\") are out of range: ").arg(model);
    };
    const auto command = [](const QString& model) {
        return QStringLiteral("\"%1\": incomplete without its method \"Batch/%1\", which cannot be read: ").arg(model);
    };
    return {
        {"SVR gamma -1", svr, svmRecordEdit(svr, {{3, -1.0}}), record(svr),
         QStringLiteral("gamma must not be negative (it is -1)")},
        {"SVR C 0", svr, svmRecordEdit(svr, {{5, 0.0}}), record(svr), QStringLiteral("C must be greater than 0 (it is 0)")},
        {"SVR epsilon -1", svr, svmRecordEdit(svr, {{7, -1.0}}), record(svr),
         QStringLiteral("p (epsilon) must not be negative (it is -1)")},
        {"nu-SVR nu 1.5", svr, svmRecordEdit(svr, {{0, 4.0}, {6, 1.5}}), record(svr),
         QStringLiteral("nu must lie in (0, 1] (it is 1.5)")},
        {"SVR tolerance 0", svr, svmRecordEdit(svr, {{8, 0.0}}), record(svr),
         QStringLiteral("The stopping tolerance and the cache size must be greater than 0")},
        {"SVC C -1", svc, svmRecordEdit(svc, {{5, -1.0}}), record(svc), QStringLiteral("C must be greater than 0 (it is -1)")},
        {"nu-SVC nu 0", svc, svmRecordEdit(svc, {{0, 1.0}, {6, 0.0}}), record(svc),
         QStringLiteral("nu must lie in (0, 1] (it is 0)")},
        {"SVC gamma -1", svc, svmRecordEdit(svc, {{3, -1.0}}), record(svc),
         QStringLiteral("gamma must not be negative (it is -1)")},
        {"SVR command gamma -1", svr, svmCommandEdit(svr, QStringLiteral("Gamma"), QStringLiteral("-1")), command(svr),
         QStringLiteral("parameter Gamma out of range")},
        {"SVR command epsilon -1", svr, svmCommandEdit(svr, QStringLiteral("P"), QStringLiteral("-1")), command(svr),
         QStringLiteral("parameter P out of range")},
        {"SVC command C 0", svc, svmCommandEdit(svc, QStringLiteral("C"), QStringLiteral("0")), command(svc),
         QStringLiteral("parameter C out of range")},
    };
}

} // namespace

class TestModelPartsRead : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void intactFileReadsWhole();
    void methodsAfterAChangeOfWidthReadWhole();
    void damagedDataCopyLeavesOutTheModel();
    void damagedFittedReferenceLeavesOutTheModel();
    void craftedPartLeavesOutTheModel_data();
    void craftedPartLeavesOutTheModel();
    void damageElsewhereUnderTheModelStaysThere();
    void modelCommandReadAsEarlierFilesHaveIt();
    void transferWithDamagedModelIsLeftOut();
    void svmParametersOutOfRangeLeaveOutTheModel_data();
    void svmParametersOutOfRangeLeaveOutTheModel();

private:
    // Reads bytes as a file; the project, with r filled.
    std::unique_ptr<NodeProject> readBytes(const QByteArray& bytes, ProjectFile::Result& r);
    // A read of bytes that left out the model (alone) with an entry starting
    // with entry and holding reason, and read the rest.
    void expectModelLeftOut(const QByteArray& bytes, const QString& entry, const QString& reason);

    QTemporaryDir m_dir;
    std::unique_ptr<NodeMatrix> m_pretreated;
    QByteArray m_file;   // "pretreated" (made by MSC and a derivative), "PLS" on it, "transferred"
    QByteArray m_svmFile;   // "octane" (30 samples), "classes" (their classes), "SVR" and "SVC" on them
};

void TestModelPartsRead::initTestCase()
{
    std::unique_ptr<NodeMatrix> gasoline(TestFixtures::loadGasoline());
    QVERIFY(gasoline);

    // The spectra pretreated as the workflow leaves them: the methods that
    // made them, with what MSC fitted, in a batch under them.
    NodeBatchTreatment making(QStringLiteral("Pretreatment Batch"));
    new NodeCommandPretreatMSC(&making);
    QVERIFY((new NodeCommandPretreatDerivativeSG(&making))->setParm(3, 3, 2, 1));
    NodeBase* out = nullptr;
    QCOMPARE(making.Apply2Matrix(out, gasoline.get(), false, nullptr, nullptr, nullptr, nullptr, {},
                                 KVB_OrvaneDLL_Control_Data()),
             0);
    NodeProject project(QStringLiteral("parts"));
    auto* pretreated = qobject_cast<NodeMatrix*>(out);
    QVERIFY(pretreated);
    pretreated->SetName(QStringLiteral("pretreated"));
    pretreated->PushBackChildNode(making.Clone());
    project.PushBackChildNode(pretreated);
    m_pretreated.reset(qobject_cast<NodeMatrix*>(pretreated->Clone()));

    // The model centres the data itself before PLS.
    NodeBatchTreatment own(QStringLiteral("Batch"));
    new NodeCommandPretreatCenterScale(&own);
    auto* pls = new NodeCommandModelPLS(&own);
    QVERIFY(pls->setParm(PLS1::PLS_NIPALS, CV_Blocks, CV_Y_Original, 5, 5, 1, {}, {}, {}, CDataPretreat::CenterMean,
                         CDataPretreat::ScaleNone));
    QCOMPARE(own.Apply2Matrix(out, pretreated, false, nullptr, nullptr, nullptr, nullptr, {QStringLiteral("octane")},
                              KVB_OrvaneDLL_Control_Data()),
             0);
    auto* model = qobject_cast<NodeModelPLS*>(out);
    QVERIFY(model);
    model->SetName(QStringLiteral("PLS"));
    project.PushBackChildNode(model);

    // The same model carried over with a slope and bias.
    auto* transferred = new NodeModelTransfer(QStringLiteral("transferred"), &project);
    transferred->setSlopeBias(0, arma::rowvec{1.01}, arma::rowvec{0.2});
    transferred->PushBackChildNode(model->Clone());

    const QString path = m_dir.filePath(QStringLiteral("parts.nzk"));
    const ProjectFile::Result saved = ProjectFile::save(&project, path);
    QVERIFY2(saved.ok(), qPrintable(saved.message));
    m_file = readFile(path);

    // A support vector regression and a classification, each on data of
    // its own.
    NodeProject svm(QStringLiteral("svm"));
    NodeMatrix* octane = TestFixtures::rowsOf(*gasoline, 0, 29, QStringLiteral("octane"));
    svm.PushBackChildNode(octane);
    NodeMatrix* classes = TestFixtures::rowsOf(*gasoline, 0, 29, QStringLiteral("classes"));
    const double median = arma::median(octane->getY()->col(0));
    for (int i = 0; i < 30; ++i)
        QVERIFY(classes->setY(i, 0, (*octane->getY())(arma::uword(i), 0) > median ? 2.0 : 1.0));
    svm.PushBackChildNode(classes);
    for (const auto& [name, data, command] :
         {std::tuple<QString, NodeMatrix*, NodeBase*>{QStringLiteral("SVR"), octane,
                                                      NodeCommandModelSVR::createDefaultNode(nullptr)},
          {QStringLiteral("SVC"), classes, NodeCommandModelSVC::createDefaultNode(nullptr)}}) {
        NodeBatchTreatment batch(QStringLiteral("Batch"));
        batch.PushBackChildNode(command);
        QCOMPARE(batch.Apply2Matrix(out, data, false, nullptr, nullptr, nullptr, nullptr, {QStringLiteral("octane")},
                                    KVB_OrvaneDLL_Control_Data()),
                 0);
        QVERIFY(out);
        out->SetName(name);
        svm.PushBackChildNode(out);
    }
    const QString svmPath = m_dir.filePath(QStringLiteral("svm.nzk"));
    const ProjectFile::Result svmSaved = ProjectFile::save(&svm, svmPath);
    QVERIFY2(svmSaved.ok(), qPrintable(svmSaved.message));
    m_svmFile = readFile(svmPath);
}

std::unique_ptr<NodeProject> TestModelPartsRead::readBytes(const QByteArray& bytes, ProjectFile::Result& r)
{
    static int count = 0;
    const QString path = m_dir.filePath(QStringLiteral("read%1.nzk").arg(++count));
    if (!writeFile(path, bytes))
        return nullptr;
    return ProjectFile::read(path, &r);
}

void TestModelPartsRead::expectModelLeftOut(const QByteArray& bytes, const QString& entry, const QString& reason)
{
    QVERIFY(!bytes.isEmpty());
    ProjectFile::Result r;
    std::unique_ptr<NodeProject> project = readBytes(bytes, r);
    QVERIFY2(project, qPrintable(r.message));
    QVERIFY2(r.leftOut.size() == 1, qPrintable(r.leftOut.join(QLatin1Char('\n'))));
    QVERIFY2(r.leftOut[0].startsWith(entry) && r.leftOut[0].contains(reason), qPrintable(r.leftOut[0]));
    QCOMPARE(names(project.get()), (QStringList{QStringLiteral("pretreated"), QStringLiteral("transferred")}));
    // The rest is whole: the pretreated data keep the methods that made them.
    auto* pretreated = qobject_cast<NodeMatrix*>(project->GetChildren().first());
    QVERIFY(pretreated);
    QCOMPARE(MakingMethods::of(pretreated)->GetChildren().size(), 2);
}

void TestModelPartsRead::intactFileReadsWhole()
{
    ProjectFile::Result r;
    std::unique_ptr<NodeProject> project = readBytes(m_file, r);
    QVERIFY2(project && r.leftOut.isEmpty(), qPrintable(r.message + r.leftOut.join(QLatin1Char('\n'))));
    QCOMPARE(names(project.get()),
             (QStringList{QStringLiteral("pretreated"), QStringLiteral("PLS"), QStringLiteral("transferred")}));
    auto* model = qobject_cast<NodeModelPLS*>(project->GetChildren().at(1));
    QVERIFY(model && model->getTrainMatrix() && model->getBatch());
    QCOMPARE(names(MakingMethods::of(model->getTrainMatrix(), false).get()),
             (QStringList{QStringLiteral("MSC"), QStringLiteral("Savitzky-Golay Derivative")}));
    QCOMPARE(names(model->getBatch()), (QStringList{QStringLiteral("Center and Scale"), QStringLiteral("PLS")}));
}

// A model whose own methods change the number of variables before MSC:
// its copy of the data has the width MSC was fitted on, and the model reads
// whole.
void TestModelPartsRead::methodsAfterAChangeOfWidthReadWhole()
{
    NodeBatchTreatment own(QStringLiteral("Batch"));
    new NodeCommandPretreatDerivativeDiff(&own);
    new NodeCommandPretreatMSC(&own);
    auto* pls = new NodeCommandModelPLS(&own);
    QVERIFY(pls->setParm(PLS1::PLS_NIPALS, CV_Blocks, CV_Y_Original, 3, 5, 1, {}, {}, {}, CDataPretreat::CenterMean,
                         CDataPretreat::ScaleNone));
    NodeBase* out = nullptr;
    QCOMPARE(own.Apply2Matrix(out, m_pretreated.get(), false, nullptr, nullptr, nullptr, nullptr,
                              {QStringLiteral("octane")}, KVB_OrvaneDLL_Control_Data()),
             0);
    NodeProject project(QStringLiteral("narrower"));
    project.PushBackChildNode(out);
    const QString path = m_dir.filePath(QStringLiteral("narrower.nzk"));
    QVERIFY(ProjectFile::save(&project, path).ok());
    ProjectFile::Result r;
    std::unique_ptr<NodeProject> back = readBytes(readFile(path), r);
    QVERIFY2(back && r.leftOut.isEmpty(), qPrintable(r.message + r.leftOut.join(QLatin1Char('\n'))));
    auto* model = qobject_cast<NodeModelPLS*>(back->GetChildren().value(0));
    QVERIFY(model && model->getTrainMatrix());
    QCOMPARE(model->getTrainMatrix()->getMatCol(), 400);
}

void TestModelPartsRead::damagedDataCopyLeavesOutTheModel()
{
    const QByteArray bytes = edited(m_file, [](QDomElement& root, QByteArray& file) {
        flipInBlock(contentOf(modelPart(root, QStringLiteral("Data/pretreated")))
                        .firstChildElement(QStringLiteral("MatrixData"))
                        .firstChildElement(QStringLiteral("Values")),
                    file);
    });
    expectModelLeftOut(bytes, withoutPart(QStringLiteral("its copy of the data"), QStringLiteral("Data/pretreated")),
                       QStringLiteral("checksum"));
}

void TestModelPartsRead::damagedFittedReferenceLeavesOutTheModel()
{
    const QByteArray bytes = edited(m_file, [](QDomElement& root, QByteArray& file) {
        flipInBlock(contentOf(modelPart(root, kMsc))
                        .firstChildElement(QStringLiteral("Fitted"))
                        .firstChildElement(QStringLiteral("Reference")),
                    file);
    });
    expectModelLeftOut(bytes, withoutPart(QStringLiteral("its method"), kMsc), QStringLiteral("checksum"));
}

void TestModelPartsRead::craftedPartLeavesOutTheModel_data()
{
    QTest::addColumn<int>("index");
    const QList<Crafted> cases = craftedCases();
    for (int i = 0; i < cases.size(); ++i)
        QTest::newRow(cases[i].name) << i;
}

void TestModelPartsRead::craftedPartLeavesOutTheModel()
{
    QFETCH(int, index);
    const Crafted c = craftedCases().at(index);
    expectModelLeftOut(edited(m_file, c.edit), c.leftOut, c.reason);
}

void TestModelPartsRead::damageElsewhereUnderTheModelStaysThere()
{
    QString result;
    const QByteArray bytes = edited(m_file, [&result](QDomElement& root, QByteArray& file) {
        QDomElement folder = modelPart(root, QStringLiteral("Results"));
        QDomElement first = folder.firstChildElement(QStringLiteral("Children")).firstChildElement(QStringLiteral("Child"));
        result = first.attribute(QStringLiteral("Name"));
        flipInBlock(contentOf(first).firstChildElement(QStringLiteral("MatrixData")).firstChildElement(QStringLiteral("Values")),
                    file);
    });
    QVERIFY(!result.isEmpty());
    ProjectFile::Result r;
    std::unique_ptr<NodeProject> project = readBytes(bytes, r);
    QVERIFY2(project, qPrintable(r.message));
    QVERIFY2(r.leftOut.size() == 1 && r.leftOut[0].startsWith(QStringLiteral("\"PLS/Results/%1\": ").arg(result)),
             qPrintable(r.leftOut.join(QLatin1Char('\n'))));
    QCOMPARE(names(project.get()),
             (QStringList{QStringLiteral("pretreated"), QStringLiteral("PLS"), QStringLiteral("transferred")}));
}

// The model command in a model's batch never treats new samples (the model
// stands for it): a parameter it lacks, as files of earlier builds lack the
// ones added since (K-means, KNN), takes its default as everywhere.
void TestModelPartsRead::modelCommandReadAsEarlierFilesHaveIt()
{
    const QByteArray bytes = edited(m_file, [](QDomElement& root, QByteArray&) {
        contentOf(modelPart(root, QStringLiteral("Batch/PLS")))
            .firstChildElement(QStringLiteral("ModelParameters"))
            .removeAttribute(QStringLiteral("maxPC"));
    });
    ProjectFile::Result r;
    std::unique_ptr<NodeProject> project = readBytes(bytes, r);
    QVERIFY2(project && r.leftOut.isEmpty(), qPrintable(r.message + r.leftOut.join(QLatin1Char('\n'))));
    QCOMPARE(names(project.get()),
             (QStringList{QStringLiteral("pretreated"), QStringLiteral("PLS"), QStringLiteral("transferred")}));
}

void TestModelPartsRead::transferWithDamagedModelIsLeftOut()
{
    const QByteArray bytes = edited(m_file, [](QDomElement& root, QByteArray& file) {
        flipInBlock(contentOf(childAt(root, {QStringLiteral("transferred"), QStringLiteral("PLS"), QStringLiteral("Data"),
                                             QStringLiteral("pretreated")}))
                        .firstChildElement(QStringLiteral("MatrixData"))
                        .firstChildElement(QStringLiteral("Values")),
                    file);
    });
    ProjectFile::Result r;
    std::unique_ptr<NodeProject> project = readBytes(bytes, r);
    QVERIFY2(project, qPrintable(r.message));
    QVERIFY2(r.leftOut.size() == 1
                 && r.leftOut[0].startsWith(QStringLiteral(
                     "\"transferred\": incomplete without its model \"PLS\", which cannot be read: incomplete without "
                     "its copy of the data \"Data/pretreated\", which cannot be read: ")),
             qPrintable(r.leftOut.join(QLatin1Char('\n'))));
    QCOMPARE(names(project.get()), (QStringList{QStringLiteral("pretreated"), QStringLiteral("PLS")}));
}

void TestModelPartsRead::svmParametersOutOfRangeLeaveOutTheModel_data()
{
    QTest::addColumn<int>("index");
    const QList<SvmCrafted> cases = svmCases();
    for (int i = 0; i < cases.size(); ++i)
        QTest::newRow(cases[i].name) << i;
}

// A support vector model whose stored parameters, or those of the command
// in its batch, lie out of range (edited in the file, its checksums
// written anew) is left out when the file is read, named with the part;
// the other model and the data are read. The file as saved reads whole.
void TestModelPartsRead::svmParametersOutOfRangeLeaveOutTheModel()
{
    QFETCH(int, index);
    const QStringList all{QStringLiteral("octane"), QStringLiteral("classes"), QStringLiteral("SVR"),
                          QStringLiteral("SVC")};
    ProjectFile::Result r;
    std::unique_ptr<NodeProject> project = readBytes(m_svmFile, r);
    QVERIFY2(project && r.leftOut.isEmpty(), qPrintable(r.message + r.leftOut.join(QLatin1Char('\n'))));
    QCOMPARE(names(project.get()), all);

    const SvmCrafted c = svmCases().at(index);
    const QByteArray bytes = edited(m_svmFile, c.edit);
    QVERIFY(!bytes.isEmpty());
    project = readBytes(bytes, r);
    QVERIFY2(project, qPrintable(r.message));
    QVERIFY2(r.leftOut.size() == 1, qPrintable(r.leftOut.join(QLatin1Char('\n'))));
    QVERIFY2(r.leftOut[0].startsWith(c.leftOut) && r.leftOut[0].contains(c.reason), qPrintable(r.leftOut[0]));
    QStringList rest = all;
    rest.removeOne(c.model);
    QCOMPARE(names(project.get()), rest);
}

QTEST_GUILESS_MAIN(TestModelPartsRead)
#include "test_model_parts_read.moc"
