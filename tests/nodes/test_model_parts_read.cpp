// A model cannot be used without its copy of the data, the methods that made
// that data (kept under the copy) and its own methods: new samples are
// treated by all of them before the model applies. A file in which any of
// those parts is damaged, a method among them lacks a parameter or what it
// fitted, or holds a fitted state that cannot treat the data, leaves out the
// model whole and names it with the reason; the rest of the file is read.
// Damage elsewhere under a model leaves out that node alone. A batch that
// stands for how data were made holds as many methods as it names; a
// variable selection among a model's methods keeps the variables the model
// was made with; MSC's reference is one the fit could have left.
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
#include "nodes/commands/NodeBatchTreatment4NewSample.h"
#include "nodes/commands/NodeCommandPretreatCenterScale.h"
#include "nodes/commands/NodeCommandPretreatDerivativeDiff.h"
#include "nodes/commands/NodeCommandPretreatDerivativeSG.h"
#include "nodes/commands/NodeCommandPretreatMSC.h"
#include "nodes/core/Msg.h"
#include "nodes/core/ReportMsg.h"
#include "nodes/core/NodeProject.h"
#include "nodes/io/BlockChecksum.h"
#include "nodes/io/ProjectFile.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/NodeCommandModelPLS.h"
#include "nodes/models/NodeCommandModelSVC.h"
#include "nodes/models/NodeCommandModelSVR.h"
#include "nodes/models/NodeModelPLS.h"
#include "nodes/matrix/Variables.h"
#include "nodes/models/NodeModelTransfer.h"
#include "nodes/varsel/NodeCommandVarSelVIPPLS.h"

#include "ProjectXmlEdit.h"
#include "support/TestFixtures.h"

using namespace KVB;
using namespace KVB::Interfaces;
using ProjectXmlEdit::withXml;
using ProjectXmlEdit::xmlOf;

namespace {

const QString kMsc = QStringLiteral("Data/pretreated/Pretreatment Batch/MSC");
const QString kDerivative = QStringLiteral("Data/pretreated/Pretreatment Batch/Savitzky-Golay Derivative");
const QString kMade = QStringLiteral("Data/pretreated/Pretreatment Batch");
// The selection among the methods that made the data of "PLS62", and the one
// in the model's own batch of "VIP PLS".
const QString kMadeSelection = QStringLiteral("Data/selected/Pretreatment Batch/VIP-PLS");
const QString kOwnSelection = QStringLiteral("Batch/VIP-PLS");
// The top-level nodes of the file, in order.
const QStringList kAll = {QStringLiteral("pretreated"), QStringLiteral("PLS"), QStringLiteral("transferred"),
                          QStringLiteral("selected"), QStringLiteral("PLS62"), QStringLiteral("VIP PLS")};

QStringList allBut(const QString& name)
{
    QStringList rest = kAll;
    rest.removeAll(name);
    return rest;
}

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
    QString model = QStringLiteral("PLS");
};

QString withoutPart(const QString& part, const QString& path, const QString& model = QStringLiteral("PLS"))
{
    return QStringLiteral("\"%1\": incomplete without %2 \"%3\", which cannot be read: ").arg(model, part, path);
}

QDomElement modelPart(QDomElement& root, const QString& path, const QString& model = QStringLiteral("PLS"))
{
    return childAt(root, QString(model + QLatin1Char('/') + path).split(QLatin1Char('/')));
}

// The <Children> element of the batch at path under model, and the one of
// its <Child> elements named method.
QDomElement childrenOf(QDomElement& root, const QString& path, const QString& model = QStringLiteral("PLS"))
{
    return modelPart(root, path, model).firstChildElement(QStringLiteral("Children"));
}

void removeMethod(QDomElement& root, const QString& batch, const QString& method)
{
    QDomElement children = childrenOf(root, batch);
    children.removeChild(childAt(modelPart(root, batch), {method}));
}

// The stored selection of the variable selection at path under model,
// changed by change.
std::function<void(QDomElement&, QByteArray&)> changeSelection(const QString& model, const QString& path,
                                                                 const std::function<void(QStringList&)>& change)
{
    return [=](QDomElement& root, QByteArray&) {
        QDomElement e = contentOf(modelPart(root, path, model)).firstChildElement(QStringLiteral("VarSel"));
        QStringList kept = e.attribute(QStringLiteral("selected")).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QVERIFY(kept.size() == 62);
        change(kept);
        if (kept.isEmpty())
            e.removeAttribute(QStringLiteral("selected"));
        else
            e.setAttribute(QStringLiteral("selected"), kept.join(QLatin1Char(' ')));
    };
}

QString selectionPart(const QString& model, const QString& path)
{
    return QStringLiteral("\"%1\": incomplete: its method \"%2\" ").arg(model, path);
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
        // A batch of a model holding fewer or more methods than it names: a
        // method lost with its entry, or a count no file of two methods has.
        {"the model's own batch naming 2 methods and holding its PLS alone",
         [](QDomElement& root, QByteArray&) { removeMethod(root, QStringLiteral("Batch"), QStringLiteral("Center and Scale")); },
         withoutPart(QStringLiteral("its methods"), QStringLiteral("Batch")), QStringLiteral("it names 2 methods and holds 1")},
        {"the methods that made its data without the derivative, naming 2",
         [](QDomElement& root, QByteArray&) { removeMethod(root, kMade, QStringLiteral("Savitzky-Golay Derivative")); },
         withoutPart(QStringLiteral("the methods that made its data"), kMade), QStringLiteral("it names 2 methods and holds 1")},
        {"a count of 2147483647 over 2 methods",
         [](QDomElement& root, QByteArray&) {
             childrenOf(root, QStringLiteral("Batch")).setAttribute(QStringLiteral("Count"), QStringLiteral("2147483647"));
         },
         withoutPart(QStringLiteral("its methods"), QStringLiteral("Batch")),
         QStringLiteral("it names 2147483647 methods and holds 2")},
        {"a count that is no number",
         [](QDomElement& root, QByteArray&) {
             childrenOf(root, kMade).setAttribute(QStringLiteral("Count"), QStringLiteral("two"));
         },
         withoutPart(QStringLiteral("the methods that made its data"), kMade),
         QStringLiteral("its number of methods \"two\" is no number")},
        // Selections among the methods: what the model's variables came from.
        {"a selection without its selected variables",
         changeSelection(QStringLiteral("PLS62"), kMadeSelection, [](QStringList& kept) { kept.clear(); }),
         selectionPart(QStringLiteral("PLS62"), kMadeSelection), QStringLiteral("it keeps no variable"),
         QStringLiteral("PLS62")},
        {"a selection of 59 variables for a model of 62",
         changeSelection(QStringLiteral("PLS62"), kMadeSelection, [](QStringList& kept) { kept = kept.mid(0, 59); }),
         selectionPart(QStringLiteral("PLS62"), kMadeSelection),
         QStringLiteral("it keeps 59 variables; the data after it have 62"), QStringLiteral("PLS62")},
        {"a selection of the model's own batch of 59 variables for 62",
         changeSelection(QStringLiteral("VIP PLS"), kOwnSelection, [](QStringList& kept) { kept = kept.mid(0, 59); }),
         selectionPart(QStringLiteral("VIP PLS"), kOwnSelection),
         QStringLiteral("it keeps 59 variables; the data after it have 62"), QStringLiteral("VIP PLS")},
        {"a selection keeping a variable twice",
         changeSelection(QStringLiteral("PLS62"), kMadeSelection, [](QStringList& kept) { kept[7] = kept[3]; }),
         selectionPart(QStringLiteral("PLS62"), kMadeSelection), QStringLiteral("twice"), QStringLiteral("PLS62")},
        {"a selection keeping variable 402 of 401",
         changeSelection(QStringLiteral("PLS62"), kMadeSelection, [](QStringList& kept) { kept[5] = QStringLiteral("401"); }),
         withoutPart(QStringLiteral("its method"), kMadeSelection, QStringLiteral("PLS62")),
         QStringLiteral("selection beyond the variables"), QStringLiteral("PLS62")},
        {"MSC's reference all zeros",
         [=](QDomElement& root, QByteArray& file) {
             changeBlock(reference(root), file, [](QVector<double>& v) { v.fill(0.0); });
         },
         withoutPart(method, kMsc), QStringLiteral("its fitted \"Reference\" is all zeros")},
        {"MSC's reference constant",
         [=](QDomElement& root, QByteArray& file) {
             changeBlock(reference(root), file, [](QVector<double>& v) { v.fill(0.25); });
         },
         withoutPart(method, kMsc), QStringLiteral("its fitted \"Reference\" is constant")},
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
    void fileWithoutCountsReadsWhole();
    void damagedRecordOfAMatrixRefusesRawSamples_data();
    void damagedRecordOfAMatrixRefusesRawSamples();
    void svmParametersOutOfRangeLeaveOutTheModel_data();
    void svmParametersOutOfRangeLeaveOutTheModel();

private:
    // Reads bytes as a file; the project, with r filled.
    std::unique_ptr<NodeProject> readBytes(const QByteArray& bytes, ProjectFile::Result& r);
    // A read of bytes that left out the model (alone) with an entry starting
    // with entry and holding reason, and read the rest.
    void expectModelLeftOut(const QByteArray& bytes, const QString& entry, const QString& reason,
                            const QString& model = QStringLiteral("PLS"));

    QTemporaryDir m_dir;
    std::unique_ptr<NodeMatrix> m_pretreated;
    // "pretreated" (made by MSC and a derivative), "PLS" on it, "transferred";
    // "selected", 62 of pretreated's variables kept by a VIP selection,
    // "PLS62" on it, and "VIP PLS", whose own batch selects 62 of
    // pretreated's variables before its PLS.
    QByteArray m_file;
    QByteArray m_svmFile;   // "octane" (30 samples), "classes" (their classes), "SVR" and "SVC" on them
};

void TestModelPartsRead::initTestCase()
{
    ReportMsg::registerMetaTypes();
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
    // As a transfer run leaves it: the variables of the slave set it
    // learned on (the pretreated spectra themselves here).
    transferred->setSlaveVariables(Variables::of(*pretreated));

    // The 62 variables of the largest VIP, as data and in a model's batch.
    auto vip = [](NodeBatchTreatment& batch) {
        auto* selection = new NodeCommandVarSelVIPPLS(&batch);
        return selection->setParm(PLS1::PLS_NIPALS, 5, {}, CDataPretreat::CenterMean, CDataPretreat::ScaleNone)
               && selection->setParm0(0.0, 62, {}, {});
    };
    NodeBatchTreatment selecting(QStringLiteral("Batch"));
    QVERIFY(vip(selecting));
    QCOMPARE(selecting.Apply2Matrix(out, pretreated, false, nullptr, nullptr, nullptr, nullptr,
                                    {QStringLiteral("octane")}, KVB_OrvaneDLL_Control_Data()),
             0);
    auto* selected = qobject_cast<NodeMatrix*>(out);
    QVERIFY(selected && selected->getMatCol() == 62);
    selected->SetName(QStringLiteral("selected"));
    project.PushBackChildNode(selected);
    QCOMPARE(own.Apply2Matrix(out, selected, false, nullptr, nullptr, nullptr, nullptr, {QStringLiteral("octane")},
                              KVB_OrvaneDLL_Control_Data()),
             0);
    QVERIFY(out);
    out->SetName(QStringLiteral("PLS62"));
    project.PushBackChildNode(out);
    NodeBatchTreatment ownSelecting(QStringLiteral("Batch"));
    QVERIFY(vip(ownSelecting));
    ownSelecting.PushBackChildNode(own.GetChildren().at(0)->Clone());
    ownSelecting.PushBackChildNode(own.GetChildren().at(1)->Clone());
    QCOMPARE(ownSelecting.Apply2Matrix(out, pretreated, false, nullptr, nullptr, nullptr, nullptr,
                                       {QStringLiteral("octane")}, KVB_OrvaneDLL_Control_Data()),
             0);
    auto* vipModel = qobject_cast<NodeModelPLS*>(out);
    QVERIFY(vipModel && vipModel->getTrainMatrix() && vipModel->getTrainMatrix()->getMatCol() == 62);
    vipModel->SetName(QStringLiteral("VIP PLS"));
    project.PushBackChildNode(vipModel);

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

void TestModelPartsRead::expectModelLeftOut(const QByteArray& bytes, const QString& entry, const QString& reason,
                                            const QString& model)
{
    QVERIFY(!bytes.isEmpty());
    ProjectFile::Result r;
    std::unique_ptr<NodeProject> project = readBytes(bytes, r);
    QVERIFY2(project, qPrintable(r.message));
    QVERIFY2(r.leftOut.size() == 1, qPrintable(r.leftOut.join(QLatin1Char('\n'))));
    QVERIFY2(r.leftOut[0].startsWith(entry) && r.leftOut[0].contains(reason), qPrintable(r.leftOut[0]));
    QCOMPARE(names(project.get()), allBut(model));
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
    QCOMPARE(names(project.get()), kAll);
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
    expectModelLeftOut(edited(m_file, c.edit), c.leftOut, c.reason, c.model);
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
    QCOMPARE(names(project.get()), kAll);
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
    QCOMPARE(names(project.get()), kAll);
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
    QCOMPARE(names(project.get()), allBut(QStringLiteral("transferred")));
}

// Files that give no count of a node's children read as before.
void TestModelPartsRead::fileWithoutCountsReadsWhole()
{
    const QByteArray bytes = edited(m_file, [](QDomElement& root, QByteArray&) {
        const QDomNodeList all = root.elementsByTagName(QStringLiteral("Children"));
        for (int i = 0; i < all.size(); ++i)
            all.at(i).toElement().removeAttribute(QStringLiteral("Count"));
    });
    ProjectFile::Result r;
    std::unique_ptr<NodeProject> project = readBytes(bytes, r);
    QVERIFY2(project && r.leftOut.isEmpty(), qPrintable(r.message + r.leftOut.join(QLatin1Char('\n'))));
    QCOMPARE(names(project.get()), kAll);
}

void TestModelPartsRead::damagedRecordOfAMatrixRefusesRawSamples_data()
{
    QTest::addColumn<QString>("method");   // the method taken out of the record
    QTest::addColumn<bool>("damaged");     // damaged in place (else its entry removed)
    QTest::newRow("a method lost, the count kept") << QStringLiteral("Savitzky-Golay Derivative") << false;
    QTest::newRow("a method whose state fails its checksum") << QStringLiteral("MSC") << true;
}

// A plain matrix whose record is not whole keeps its values, but not the
// methods that remain: models made from it would treat raw samples with
// part of what made the data. The record holds one step no command repeats
// instead; such models take samples made the same way alone.
void TestModelPartsRead::damagedRecordOfAMatrixRefusesRawSamples()
{
    QFETCH(QString, method);
    QFETCH(bool, damaged);
    const QByteArray bytes = edited(m_file, [&](QDomElement& root, QByteArray& file) {
        QDomElement record = childAt(root, {QStringLiteral("pretreated"), QStringLiteral("Pretreatment Batch")});
        QDomElement entry = childAt(record, {method});
        if (damaged)
            flipInBlock(contentOf(entry).firstChildElement(QStringLiteral("Fitted")).firstChildElement(
                            QStringLiteral("Reference")),
                        file);
        else
            record.firstChildElement(QStringLiteral("Children")).removeChild(entry);
    });
    ProjectFile::Result r;
    std::unique_ptr<NodeProject> project = readBytes(bytes, r);
    QVERIFY2(project, qPrintable(r.message));
    QCOMPARE(names(project.get()), kAll);
    QVERIFY2(!r.leftOut.isEmpty()
                 && r.leftOut.last().startsWith(
                     QStringLiteral("\"pretreated/Pretreatment Batch\": it names 2 methods and holds 1; ")),
             qPrintable(r.leftOut.join(QLatin1Char('\n'))));
    QCOMPARE(r.leftOut.size(), damaged ? 2 : 1);
    auto* pretreated = qobject_cast<NodeMatrix*>(project->GetChildren().first());
    QVERIFY(pretreated && pretreated->getMatCol() == 401);
    const std::unique_ptr<NodeBatchTreatment> record = MakingMethods::of(pretreated);
    QCOMPARE(names(record.get()), QStringList{QStringLiteral("Damaged Record (pretreated)")});
    // Damage elsewhere stays there: the model made from the whole data reads whole.
    QCOMPARE(MakingMethods::of(qobject_cast<NodeModelPLS*>(project->GetChildren().at(1))->getTrainMatrix(), false)
                 ->GetChildren()
                 .size(),
             2);

    // A model made from the matrix as read refuses raw spectra with the
    // reason and predicts the matrix's own samples.
    NodeBatchTreatment own(QStringLiteral("Batch"));
    new NodeCommandPretreatCenterScale(&own);
    auto* pls = new NodeCommandModelPLS(&own);
    QVERIFY(pls->setParm(PLS1::PLS_NIPALS, CV_Blocks, CV_Y_Original, 5, 5, 1, {}, {}, {}, CDataPretreat::CenterMean,
                         CDataPretreat::ScaleNone));
    NodeBase* out = nullptr;
    QCOMPARE(own.Apply2Matrix(out, pretreated, false, nullptr, nullptr, nullptr, nullptr, {QStringLiteral("octane")},
                              KVB_OrvaneDLL_Control_Data()),
             0);
    std::unique_ptr<NodeModelPLS> model(qobject_cast<NodeModelPLS*>(out));
    QVERIFY(model);
    std::unique_ptr<NodeMatrix> raw(TestFixtures::loadGasoline());
    NodeBatchTreatment4NewSample runner;
    QSignalSpy messages(&runner, &NodeBase::reportMsg);
    NodeBase* result = nullptr;
    QVERIFY(runner.Apply2Matrix(model.get(), nullptr, result, raw.get(), false, {}, KVB_OrvaneDLL_Control_Data()) != 0);
    QVERIFY(!result);
    QVERIFY(!messages.isEmpty());
    const QString why = messages.last().first().value<QSharedPointer<Msg>>()->text();
    QVERIFY2(why.contains(QStringLiteral("Damaged Record (pretreated)")), qPrintable(why));
    QCOMPARE(runner.Apply2Matrix(model.get(), nullptr, result, pretreated, false, {}, KVB_OrvaneDLL_Control_Data()), 0);
    QVERIFY(result);
    delete result;

    // Saved, the matrix keeps the step and reads whole.
    const QString path = m_dir.filePath(QStringLiteral("marked.nzk"));
    QVERIFY(ProjectFile::save(project.get(), path).ok());
    ProjectFile::Result again;
    std::unique_ptr<NodeProject> back = ProjectFile::read(path, &again);
    QVERIFY2(back && again.leftOut.isEmpty(), qPrintable(again.message + again.leftOut.join(QLatin1Char('\n'))));
    QCOMPARE(names(MakingMethods::of(back->GetChildren().first()).get()),
             QStringList{QStringLiteral("Damaged Record (pretreated)")});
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
