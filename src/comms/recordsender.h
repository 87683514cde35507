#pragma once

#include <QChar>
#include <QString>

// What the configuration model needs of the link to send its records: the link handler
// implements it, and tests record what would have gone to the panel. Characters carry one
// byte each.
class tRecordSender
{
public:
    virtual ~tRecordSender() = default;

    // Frames and sends a record of that type with that data.
    virtual void SendRecord(QChar RecordType, const QString &RecordData) = 0;
    // A request text: the type, a length place that is ignored, then the data.
    virtual void SendFullRecord(const QString &RecordData) = 0;
};
