/*
 * Keeps a hook's labels in memory, numbered by position, and pads the counters for display.
 */
#include "weighing/labelreading/LabelList.h"

namespace weighing::labelreading {

void LabelList::append(LabelRow row)
{
    row.ID_ETIQUETA = count() + 1;
    m_rows.append(row);
    // Called after the row is stored, so the listener already finds it counted.
    if (afterPost)
        afterPost();
}

bool LabelList::contains(const QString &codigo) const
{
    for (const LabelRow &r : m_rows)
        if (r.CODBAR_ETIQUETA == codigo)
            return true;
    return false;
}

std::optional<LabelRow> LabelList::etiqueta(int id) const
{
    for (const LabelRow &r : m_rows)
        if (r.ID_ETIQUETA == id)
            return r;
    return std::nullopt;
}

QString formato000(int valor)
{
    // The sign stays outside the padding: -5 gives "-005", 1234 stays whole.
    return valor < 0 ? QStringLiteral("-%1").arg(-valor, 3, 10, QChar(u'0'))
                     : QStringLiteral("%1").arg(valor, 3, 10, QChar(u'0'));
}

} // namespace weighing::labelreading
