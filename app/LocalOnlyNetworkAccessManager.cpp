#include "app/LocalOnlyNetworkAccessManager.h"

#include <QNetworkRequest>
#include <QUrl>

LocalOnlyNetworkAccessManager::LocalOnlyNetworkAccessManager(QObject* parent)
    : QNetworkAccessManager(parent)
{
}

bool LocalOnlyNetworkAccessManager::isAllowed(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("file") || scheme == QLatin1String("qrc") || scheme == QLatin1String("data");
}

QNetworkReply* LocalOnlyNetworkAccessManager::createRequest(Operation op, const QNetworkRequest& request,
                                                            QIODevice* outgoingData)
{
    if (op == GetOperation && isAllowed(request.url()))
        return QNetworkAccessManager::createRequest(op, request, outgoingData);
    // A request without URL: the base class answers it with an immediate
    // "protocol unknown" error and opens no connection.
    return QNetworkAccessManager::createRequest(GetOperation, QNetworkRequest(QUrl()), nullptr);
}
