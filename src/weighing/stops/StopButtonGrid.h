#pragma once
// The large reason buttons of the stop screen: fixed-size panels in rows of a given number of
// columns, scrolling when there are more, each a label an operator can hit from a step away.
// A click flashes the panel and leaves it yellow; the flash runs on a short timer, so the screen
// never waits for it.

#include "weighing/stops/StopRecording.h"

#include <QColor>
#include <QList>
#include <QScrollArea>
#include <QSize>

class QGridLayout;
class QLabel;
class QTimer;

namespace weighing::stops {

class StopButtonGrid : public QScrollArea
{
    Q_OBJECT
public:
    struct Look
    {
        QString nomeRotulo; // objectName of every label
        int colunas = 1;
        QSize painel;
        QColor fundo;
        QColor texto;
    };
    StopButtonGrid(const QString &nome, const Look &aparencia, QWidget *parent = nullptr);

    void setItens(const QList<Reason> &itens);
    const QList<Reason> &itens() const { return m_itens; }
    // The chosen panel flashes, then stays yellow; the others take their own colour again.
    void escolhe(qint64 id);
    void limpaEscolha();
    qint64 escolhido() const { return m_escolhido; }
    QList<QLabel *> rotulos() const { return m_rotulos; }

    // The flash: the work-space grey for a moment, then the chosen yellow.
    static QColor corPisca() { return QColor(171, 171, 171); }
    static QColor corEscolhido() { return QColor(Qt::yellow); }
    static constexpr int kPiscaMs = 150;

signals:
    void clicado(qint64 id);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void pinta(QLabel *rotulo, const QColor &fundo, const QColor &texto);
    void pintaTodos();

    Look m_aparencia;
    QWidget *m_conteudo;
    QGridLayout *m_grade;
    QList<Reason> m_itens;
    QList<QLabel *> m_rotulos;
    qint64 m_escolhido = 0;
    QTimer *m_pisca;
};

} // namespace weighing::stops
