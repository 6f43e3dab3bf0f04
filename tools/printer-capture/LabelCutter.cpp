/*
 * Collects bytes in a buffer and cuts them into labels, whatever the chunks they arrive in. feed()
 * loops over the front of the buffer: a closed ZPL label, or text ahead of a ZPL label, is taken,
 * and anything else waits for more bytes, idle() or finish().
 */
#include "printer-capture/LabelCutter.h"

namespace printercapture {
namespace {

// ZPL commands are read without regard to case.
qsizetype findCommand(const QByteArray &buffer, const char *command, qsizetype from = 0)
{
    // Upper-casing keeps each byte's position, so the index fits the original buffer; command must
    // be given in capitals.
    return buffer.toUpper().indexOf(command, from);
}

bool blank(const QByteArray &bytes)
{
    return bytes.trimmed().isEmpty();
}

qsizetype leadingSpace(const QByteArray &bytes)
{
    qsizetype i = 0;
    while (i < bytes.size() && QChar::isSpace(uchar(bytes[i])))
        ++i;
    return i;
}

} // namespace

QByteArray LabelCutter::take(qsizetype size)
{
    const QByteArray label = m_buffer.left(size);
    m_buffer.remove(0, size);
    return label;
}

void LabelCutter::dropLineBreaksAfterZpl()
{
    if (!m_afterZpl)
        return;
    qsizetype i = 0;
    while (i < m_buffer.size() && (m_buffer[i] == '\r' || m_buffer[i] == '\n'))
        ++i;
    m_buffer.remove(0, i);
    // While only line breaks have come the flag stays set, so a CR and LF split over two feeds are
    // both dropped.
    if (!m_buffer.isEmpty())
        m_afterZpl = false;
}

QList<QByteArray> LabelCutter::feed(const QByteArray &bytes)
{
    QList<QByteArray> labels;
    m_buffer += bytes;
    for (;;) {
        dropLineBreaksAfterZpl();
        if (m_buffer.isEmpty())
            break;
        const qsizetype space = leadingSpace(m_buffer);
        const qsizetype start = findCommand(m_buffer, "^XA");
        if (start == space) { // a ZPL label: complete once its ^XZ is here
            const qsizetype end = findCommand(m_buffer, "^XZ", start + 3);
            if (end < 0)
                break;
            // Both indexes predate this removal: for "\r\n^XA^XZ", space is 2 and end is 5, so 5 -
            // 2 + 3 = 6 bytes are taken.
            m_buffer.remove(0, space);
            labels.append(take(end - space + 3));
            m_afterZpl = true;
            continue;
        }
        if (start < 0)
            break;                           // text: complete when the stream goes idle
        const QByteArray text = take(start); // text followed by a ZPL label
        if (!blank(text))
            labels.append(text);
    }
    return labels;
}

QList<QByteArray> LabelCutter::idle()
{
    const qsizetype space = leadingSpace(m_buffer);
    if (space < m_buffer.size() && findCommand(m_buffer, "^XA") == space)
        return {};
    return finish();
}

QList<QByteArray> LabelCutter::finish()
{
    const QByteArray rest = take(m_buffer.size());
    m_afterZpl = false;
    if (blank(rest))
        return {};
    return {rest};
}

} // namespace printercapture
