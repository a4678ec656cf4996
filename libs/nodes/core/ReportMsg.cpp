/*
 * Wraps each message in a shared pointer and emits it from one process-wide object, so that
 * listeners share a single copy.
 */
#include "nodes/core/ReportMsg.h"

#include "nodes/core/OrvaneDLLData.h"

namespace KVB {
namespace Interfaces {

ReportMsg* ReportMsg::Instance()
{
    static ReportMsg instance;
    return &instance;
}

void ReportMsg::msg(const Msg& message)
{
    emit Instance()->reportMsg(QSharedPointer<Msg>::create(message));
}

void ReportMsg::registerMetaTypes()
{
    qRegisterMetaType<Msg>("KVB::Interfaces::Msg");
    qRegisterMetaType<QSharedPointer<Msg>>("QSharedPointer<KVB::Interfaces::Msg>");
    // A queued connection copies only this pointer, so the record must outlive the delivery.
    qRegisterMetaType<const KVB_OrvaneDLL_CallBackFun_Data*>("const KVB_OrvaneDLL_CallBackFun_Data*");
}

} // namespace Interfaces
} // namespace KVB
