/*
 * Gives the station its plant-floor look and its explanations for keys that do nothing. The style
 * functions are applied once to a widget and then work through the stylesheet, while the weight
 * scaler and the enabled watcher stay installed as event filters and react to later changes. Both
 * filters observe without consuming, so the watched widgets behave as usual. The reason texts are
 * chosen from a plain KeyContext filled by the caller, with the broadest reason tested first.
 */
#include "weighing/station/StationLook.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QToolButton>
#include <QWidget>
#include <algorithm>

namespace weighing::look {

namespace {
// A reason in the screen's language.
QString motivo(const char *texto)
{
    // The Portuguese text is itself the lookup key, so rewording it drops its translation until
    // the catalogue follows. Without a translation Qt returns the text unchanged.
    return QCoreApplication::translate("weighing::look::StationLook", texto);
}
} // namespace

// Each state has its own rule in the sheet, so the look follows hover, press and disable without
// further calls. The border stays 2px wide in the disabled rule too, which keeps the caption from
// shifting when a key changes state.
QString estiloTecla(const QColor &cor)
{
    // The caption colour is the one value inserted, as "#rrggbb": the default QColor(0, 0, 128)
    // becomes "#000080".
    return QStringLiteral("QToolButton { color: %1; font-weight: bold; font-size: 11pt;"
                          " border: 2px solid #44536e; border-radius: 6px; padding: 2px 4px;"
                          " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff,"
                          " stop:1 #d5dcea); }"
                          " QToolButton:hover { border-color: #1f3d7a; }"
                          " QToolButton:pressed { background: #aebad3; }"
                          " QToolButton:disabled { color: #9b9b9b; border: 2px dashed #bdbdbd;"
                          " background: #ececec; }")
        .arg(cor.name());
}

void aplicaEstiloTecla(QToolButton *tecla, const QColor &cor)
{
    tecla->setStyleSheet(estiloTecla(cor));
}

void estiloPesoConfirmado(QLabel *rotulo)
{
    rotulo->setAlignment(Qt::AlignCenter);
    rotulo->setStyleSheet(QStringLiteral("QLabel { background: #1b7f2a; color: white;"
                                         " font-size: 30pt; font-weight: bold;"
                                         " border: 3px solid #0b4d16; border-radius: 8px;"
                                         " padding: 6px; }"));
    // Its three seconds move nothing else on the screen.
    QSizePolicy politica = rotulo->sizePolicy();
    // A hidden widget normally gives up its place in the layout; retaining the size keeps that
    // place reserved while the label is hidden.
    politica.setRetainSizeWhenHidden(true);
    rotulo->setSizePolicy(politica);
}

// The display becomes the parent, so the scaler is destroyed with it and the caller need not
// delete it. The labels are held as plain pointers and must live as long as the display can still
// be resized or shown.
WeightDisplayScaler::WeightDisplayScaler(QWidget *visor, QLabel *liquido, QList<QLabel *> menores)
    : QObject(visor), m_visor(visor), m_liquido(liquido), m_menores(std::move(menores))
{
    // Without this a child widget does not paint its Window colour, and the dark panel would not
    // appear.
    visor->setAutoFillBackground(true);
    QPalette p = visor->palette();
    p.setColor(QPalette::Window, QColor(18, 18, 18));
    p.setColor(QPalette::WindowText, QColor(235, 235, 235));
    visor->setPalette(p);
    visor->installEventFilter(this);
    // Sizes the fonts at once, so the labels do not wait for the first resize or show event.
    ajusta();
}

bool WeightDisplayScaler::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_visor && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        ajusta();
    // False lets the event go on to the display, which still has to handle its own resize and
    // show.
    return false;
}

void WeightDisplayScaler::ajusta()
{
    // "-0000.000 kg" fits in the width; the digits take most of the height.
    const int porAltura = m_visor->height() * 45 / 100;
    // An eighth of the width per pixel of font height is the width limit. A panel of 1200 by 300
    // gives 135 by height and 150 by width, so 135 is used and the smaller labels get 45.
    const int porLargura = m_visor->width() / 8;
    // The limits keep the weight readable on a tiny panel and bounded on a huge one. A panel of
    // 160 by 80 gives 36 and 20; the smaller, 20, is raised to 28.
    const int pixels = std::clamp(std::min(porAltura, porLargura), 28, 220);
    QFont grande = m_liquido->font();
    grande.setBold(true);
    grande.setPixelSize(pixels);
    m_liquido->setFont(grande);
    for (QLabel *l : std::as_const(m_menores)) {
        QFont f = l->font();
        f.setBold(true);
        // The floor of 14 takes over when a third would be too small: at 28 pixels a third is 9,
        // so 14 is used.
        f.setPixelSize(std::max(14, pixels / 3));
        l->setFont(f);
    }
}

// May be called for several widgets with one watcher. Qt removes the filter by itself when either
// side is destroyed.
void EnabledWatcher::watch(QWidget *w)
{
    w->installEventFilter(this);
}

bool EnabledWatcher::eventFilter(QObject *, QEvent *event)
{
    // Qt sends EnabledChange after the state has changed, also when a parent is enabled or
    // disabled, so the callback can read the new state. An empty callback is allowed and ignored.
    if (event->type() == QEvent::EnabledChange && m_mudou)
        m_mudou();
    return false;
}

// The tests run from the general to the particular, and the first match wins. A closed order
// therefore hides the reason that belongs to the key itself, and an unknown key name falls through
// to the general text at the end.
QString motivoTeclaIndisponivel(const QString &tecla, const KeyContext &c)
{
    if (c.ordemEncerrada)
        return motivoOrdemEncerrada();
    if (c.telaBloqueada)
        return motivo("Esta ordem não pode ser pesada: só Sair está disponível.");
    // F1 has several reasons. Manual entry is tested before the label reader, so a station with
    // both flags set tells the operator to type the weight, not to read a label.
    if (tecla == u"SpeedButton10") {
        if (c.entradaManual)
            return motivo("Pesagem manual: digite o peso e confirme com F5.");
        if (c.comLeitor)
            return motivo("Leia a etiqueta da matéria-prima: ela abre a pesagem.");
        return c.rendimento ? motivo("Informe um lote da família da ordem para abrir a pesagem.")
                            : motivo("Informe o lote e o produto para abrir a pesagem.");
    }
    if (tecla == u"B_Confirma")
        return motivo("Não há peso novo para confirmar: espere o peso estável da peça.");
    if (tecla == u"SpeedButton11")
        return motivo("A ordem ainda não tem pesagens para estornar.");
    if (tecla == u"SpeedButton13")
        return motivo("O lote não é escolhido nesta instalação.");
    if (tecla == u"SpeedButton3")
        return motivo("Nada a configurar nesta tela.");
    return motivo("Indisponível neste momento.");
}

// Kept apart so that motivoTeclaIndisponivel and callers without a key name show the same wording.
QString motivoOrdemEncerrada()
{
    return motivo("Lote de matéria-prima da ordem encerrado: as teclas de pesagem não agem.");
}

} // namespace weighing::look
