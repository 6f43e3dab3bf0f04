#pragma once
// The production-stop control's rules that need neither widgets nor the database: the idle
// time, which input counts as the operator's activity, the choice of category and motive that
// leaving the stop screen needs, the running clock's text and the texts the control shows.

#include <QEvent>
#include <QString>
#include <QVariant>

namespace weighing::stops {

// Where the stops are recorded from (ORIGEM_PARADA): the production entry (the board and the
// station) or the production exit.
enum class TPrograma { EntradaProducao = 0, SaidaProducao = 1 };

// The station's own activity (a weighing being confirmed), posted as an event of this type; the
// stop control counts it like a key.
inline constexpr QEvent::Type kEventoAtividade = QEvent::User;

// The idle time of the company (TEMPO_OCIOSO_CTRL_PARADAS, minutes) in milliseconds: 30 s when
// it is null, zero or negative.
int intervaloOcioso(const QVariant &minutos);

// The operator's activity: a key, a left or right mouse press, a menu item or shortcut chosen
// from the keyboard, the station's activity event. Mouse movement and the wheel are not.
bool contaComoAtividade(QEvent::Type tipo, Qt::MouseButton botao = Qt::NoButton);

// The reason chosen on the stop screen: a category, then a motive of that category. Choosing
// another category drops the motive, so that leaving always records a motive of the category
// shown.
class StopChoice
{
public:
    void escolheCategoria(qint64 categoria);
    void escolheMotivo(qint64 motivo, qint64 categoriaDoMotivo);
    void limpa() { *this = StopChoice(); }

    qint64 categoria() const { return m_categoria; }
    qint64 motivo() const { return m_motivo; }
    // Both chosen, the motive of the chosen category.
    bool completa() const;

private:
    qint64 m_categoria = 0;
    qint64 m_motivo = 0;
    qint64 m_categoriaDoMotivo = 0;
};

// "hh:nn:ss" of a stop's length; hours go past 24, a negative length shows as zero.
QString formataCronometro(qint64 segundos);

inline const QString kMsgSemOrdemAtiva =
    QStringLiteral(QT_TRANSLATE_NOOP("Messages", "ATENÇÃO! Não existe Ordem de Produção Ativa."));
inline const QString kMsgErroInsercao =
    QStringLiteral(QT_TRANSLATE_NOOP("Messages", "Erro na inserção da Parada!"));
inline const QString kMsgMotivoObrigatorio = QStringLiteral(
    QT_TRANSLATE_NOOP("Messages", "ATENÇÃO! É obrigatório informar o motivo da parada!"));
inline const QString kMsgErroGravarMotivo =
    QStringLiteral(QT_TRANSLATE_NOOP("Messages", "Erro ao gravar o motivo da parada!"));
inline const QString kPerguntaLogoff =
    QStringLiteral(QT_TRANSLATE_NOOP("Messages", "Confirma o Logoff da Aplicação?"));

} // namespace weighing::stops
