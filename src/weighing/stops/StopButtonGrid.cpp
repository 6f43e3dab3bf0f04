/*
 * Builds one framed label per reason in a scrolling grid and turns a left click on a label into
 * the signal clicado with that reason's id. A click alone changes no colour: the receiver has to
 * call escolhe, which stores the id, paints the flash and starts the timer whose timeout repaints
 * everything from m_escolhido. Each label carries its id in the property idRazao, which painting
 * and clicks both read, so no index has to be kept in step.
 */
#include "weighing/stops/StopButtonGrid.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <QtAlgorithms>

namespace weighing::stops {

StopButtonGrid::StopButtonGrid(const QString &nome, const Look &aparencia, QWidget *parent)
    : QScrollArea(parent), m_aparencia(aparencia), m_conteudo(new QWidget),
      m_grade(new QGridLayout(m_conteudo)), m_pisca(new QTimer(this))
{
    setObjectName(nome);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grade->setContentsMargins(0, 0, 0, 0);
    m_grade->setSpacing(4);
    m_grade->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    setWidget(m_conteudo);
    setWidgetResizable(true);
    // five rows of panels in view, more by scrolling
    const int largura = aparencia.colunas * (aparencia.painel.width() + 4);
    // Each column takes its panel plus 4 px of spacing: two columns of 100 px give 208, and 228
    // with the margin added here.
    setFixedWidth(largura + 20);
    setMinimumHeight(5 * (aparencia.painel.height() + 4));

    m_pisca->setObjectName(QStringLiteral("timerPisca"));
    m_pisca->setSingleShot(true);
    m_pisca->setInterval(kPiscaMs);
    connect(m_pisca, &QTimer::timeout, this, [this] { pintaTodos(); });
}

void StopButtonGrid::setItens(const QList<Reason> &itens)
{
    m_pisca->stop();
    // Only the direct children: a QLabel is a QFrame too, and a recursive search would also list
    // the labels, which die with their panels and would be deleted twice. Pointers taken earlier
    // from rotulos() are dangling after this.
    qDeleteAll(m_conteudo->findChildren<QFrame *>(QString(), Qt::FindDirectChildrenOnly));
    m_rotulos.clear();
    m_itens = itens;
    m_escolhido = 0;
    for (int i = 0; i < itens.size(); ++i) {
        auto *painel = new QFrame(m_conteudo);
        painel->setFixedSize(m_aparencia.painel);
        painel->setFrameShape(QFrame::Box);
        auto *rotulo = new QLabel(itens[i].descricao, painel);
        rotulo->setObjectName(m_aparencia.nomeRotulo);
        rotulo->setAlignment(Qt::AlignCenter);
        rotulo->setWordWrap(true);
        // Without this the label would not fill itself with the palette's Window colour that pinta
        // sets.
        rotulo->setAutoFillBackground(true);
        rotulo->setFont(QFont(QStringLiteral("Arial"), 18, QFont::Bold));
        rotulo->setProperty("idRazao", itens[i].id);
        rotulo->installEventFilter(this);
        auto *dentro = new QVBoxLayout(painel);
        dentro->setContentsMargins(2, 2, 2, 2);
        dentro->addWidget(rotulo);
        // Fills row by row: with 3 columns, item 4 lands in row 1, column 1. The column count must
        // not be zero.
        m_grade->addWidget(painel, i / m_aparencia.colunas, i % m_aparencia.colunas);
        m_rotulos.append(rotulo);
    }
    pintaTodos();
}

void StopButtonGrid::escolhe(qint64 id)
{
    m_escolhido = id;
    // Paints the chosen label yellow and clears the previous choice; the loop below then covers
    // the yellow with the flash colour until the timeout. Choosing again during the flash restarts
    // the timer.
    pintaTodos();
    for (QLabel *rotulo : std::as_const(m_rotulos))
        if (rotulo->property("idRazao").toLongLong() == id)
            pinta(rotulo, corPisca(), m_aparencia.texto);
    m_pisca->start(); // then yellow
}

void StopButtonGrid::limpaEscolha()
{
    m_pisca->stop();
    m_escolhido = 0;
    pintaTodos();
}

void StopButtonGrid::pinta(QLabel *rotulo, const QColor &fundo, const QColor &texto)
{
    QPalette cores = rotulo->palette();
    cores.setColor(QPalette::Window, fundo);
    cores.setColor(QPalette::WindowText, texto);
    rotulo->setPalette(cores);
}

void StopButtonGrid::pintaTodos()
{
    for (QLabel *rotulo : std::as_const(m_rotulos)) {
        // Zero means no choice, so a reason with id 0 would never turn yellow.
        const bool escolhido =
            m_escolhido != 0 && rotulo->property("idRazao").toLongLong() == m_escolhido;
        pinta(rotulo, escolhido ? corEscolhido() : m_aparencia.fundo,
              escolhido ? QColor(Qt::black) : m_aparencia.texto);
    }
}

bool StopButtonGrid::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        auto *rotulo = qobject_cast<QLabel *>(watched);
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // The release must fall inside the label, so dragging off it before letting go cancels the
        // click.
        if (rotulo && mouse->button() == Qt::LeftButton &&
            rotulo->rect().contains(mouse->position().toPoint())) {
            emit clicado(rotulo->property("idRazao").toLongLong());
            return true;
        }
    }
    return QScrollArea::eventFilter(watched, event);
}

} // namespace weighing::stops
