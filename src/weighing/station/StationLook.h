#pragma once
// How the station reads on the plant floor: keys big enough for gloves with a visible edge and
// a disabled look of their own, the net weight as the largest thing on the screen (growing with
// the window), "Peso Confirmado!" that cannot be missed, and why a key is not available. Every
// text the station shows about its keys is here.

#include <QColor>
#include <QObject>
#include <QString>
#include <functional>

class QLabel;
class QToolButton;
class QWidget;

namespace weighing::look {

// The station's key style: the caption in `cor` (navy for most keys; F1 green or red), a raised
// bordered face, and a grey dashed face with grey text when the key is disabled.
QString estiloTecla(const QColor &cor);
void aplicaEstiloTecla(QToolButton *tecla, const QColor &cor = QColor(0, 0, 128));

// "Peso Confirmado!": large white letters on green, for its three seconds.
void estiloPesoConfirmado(QLabel *rotulo);

// The weight display: a near-black panel as a scale's indicator. The net weight follows the
// panel's size; gross and tare stay at a third of it.
class WeightDisplayScaler : public QObject
{
public:
    WeightDisplayScaler(QWidget *visor, QLabel *liquido, QList<QLabel *> menores);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ajusta();
    QWidget *m_visor;
    QLabel *m_liquido;
    QList<QLabel *> m_menores;
};

// Calls `mudou` whenever one of the watched widgets is enabled or disabled.
class EnabledWatcher : public QObject
{
public:
    EnabledWatcher(QObject *parent, std::function<void()> mudou)
        : QObject(parent), m_mudou(std::move(mudou))
    {
    }
    void watch(QWidget *w);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void()> m_mudou;
};

// What the station knows when it says why a key is not available.
struct KeyContext
{
    bool telaBloqueada = false;  // only "&Sair" is left
    bool ordemEncerrada = false; // the order's SITUACAO is "A": keys are ignored
    bool comLeitor = false;      // an entry mode that reads labels
    bool rendimento = false;     // lots tied to the order's family
    bool entradaManual = false;  // the weight is typed (F1 disabled until confirmed)
};

// Why the key named `tecla` (its objectName) does nothing now.
QString motivoTeclaIndisponivel(const QString &tecla, const KeyContext &c);
// Why no function key acts while the order's raw-material lot is closed.
QString motivoOrdemEncerrada();

} // namespace weighing::look
