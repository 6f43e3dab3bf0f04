#pragma once
// Cuts what a label printer receives into labels: a ZPL label runs from ^XA to ^XZ; text lines
// make one label until the stream goes idle. Line breaks between labels belong to none.

#include <QByteArray>
#include <QList>

namespace printercapture {

class LabelCutter
{
public:
    // The labels these bytes complete.
    QList<QByteArray> feed(const QByteArray &bytes);
    // The stream went idle: pending text is a label; an open ZPL label waits for its ^XZ.
    QList<QByteArray> idle();
    // The stream ended: whatever is pending is a label, so nothing received is lost.
    QList<QByteArray> finish();
    bool hasPending() const { return !m_buffer.isEmpty(); }

private:
    void dropLineBreaksAfterZpl();
    QByteArray take(qsizetype size);

    QByteArray m_buffer;
    bool m_afterZpl = false;
};

} // namespace printercapture
