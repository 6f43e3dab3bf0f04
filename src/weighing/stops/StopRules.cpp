/*
 * Plain decisions on values passed in, without database or widgets; only StopChoice keeps state,
 * pairing the motive with the category it came from.
 */
#include "weighing/stops/StopRules.h"

namespace weighing::stops {

int intervaloOcioso(const QVariant &minutos)
{
    constexpr int kPadraoMs = 30000;
    if (minutos.isNull())
        return kPadraoMs;
    bool ok = false;
    const double valor = minutos.toDouble(&ok);
    if (!ok || valor <= 0)
        return kPadraoMs;
    // Fractions of a minute count: 1.5 gives 90000 ms.
    return int(valor * 60000);
}

bool contaComoAtividade(QEvent::Type tipo, Qt::MouseButton botao)
{
    switch (tipo) {
    case QEvent::KeyPress:
    case QEvent::Shortcut: // a menu item or shortcut chosen by its key: no KeyPress is delivered
    case kEventoAtividade:
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return botao == Qt::LeftButton || botao == Qt::RightButton;
    default:
        return false;
    }
}

void StopChoice::escolheCategoria(qint64 categoria)
{
    m_categoria = categoria;
    // Choosing the motive's own category again keeps the motive; any other category clears it.
    if (categoria != m_categoriaDoMotivo) {
        m_motivo = 0;
        m_categoriaDoMotivo = 0;
    }
}

void StopChoice::escolheMotivo(qint64 motivo, qint64 categoriaDoMotivo)
{
    m_motivo = motivo;
    m_categoriaDoMotivo = categoriaDoMotivo;
}

bool StopChoice::completa() const
{
    // escolheMotivo accepts a category without checking it against the chosen one, so the two are
    // compared here.
    return m_categoria != 0 && m_motivo != 0 && m_categoriaDoMotivo == m_categoria;
}

QString formataCronometro(qint64 segundos)
{
    if (segundos < 0)
        segundos = 0;
    // 90061 seconds give 25:01:01; the minimum width of 2 lets 100 hours show in full.
    return QStringLiteral("%1:%2:%3")
        .arg(segundos / 3600, 2, 10, QLatin1Char('0'))
        .arg(segundos / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(segundos % 60, 2, 10, QLatin1Char('0'));
}

} // namespace weighing::stops
