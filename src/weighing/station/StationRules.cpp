#include "weighing/station/StationRules.h"

namespace weighing::station {

QString msgOrdemNaoIniciada(qint64 idTabelaPcp)
{
    return QStringLiteral("A Ordem de Produção ") + QString::number(idTabelaPcp) +
           QStringLiteral(" não foi iniciada pelo Controle de Produção! ");
}

ResultadoF1 acaoF1(const ContextoF1 &c)
{
    ResultadoF1 r;
    if (!c.botaoHabilitado) {
        r.ignorada = true;
        return r;
    }
    if (c.formaEntrada != Manual) {
        if (c.utilizaControleProducao != 1 && c.situacaoOrdem == QLatin1String("A")) {
            r.estado = EstadoPesagem::Bloqueada;
            r.aviso = kMsgLoteEncerrado;
            return r;
        }
        if (c.utilizaControleProducao == 1 && c.idTabelaPcp != 0 &&
            c.situacaoTabelaPcp != QLatin1String("Iniciada")) {
            r.estado = EstadoPesagem::Bloqueada;
            r.aviso = msgOrdemNaoIniciada(c.idTabelaPcp);
            return r;
        }
    }
    const bool balanca = modoComBalanca(c.formaEntrada);
    if (c.legendaAbrir && balanca) {
        r.estado = EstadoPesagem::Aberta;
        return r;
    }
    r.gancheiraHabilitada = balanca || (c.formaEntrada == Manual && c.permitePesagemManual);
    r.estado = (c.formaEntrada == Manual || c.pesagemManualMarcada) ? EstadoPesagem::EntradaManual
                                                                    : EstadoPesagem::Fechada;
    return r;
}

AcaoTecla acaoDaTecla(int tecla, Qt::KeyboardModifiers modificadores, const QString &situacaoOrdem,
                      int formaEntrada)
{
    if (situacaoOrdem == QLatin1String("A"))
        return AcaoTecla::Nenhuma;
    const Qt::KeyboardModifiers m = modificadores & ~Qt::KeypadModifier;
    const bool soCtrl = m == Qt::ControlModifier;
    const bool soAlt = m == Qt::AltModifier;
    switch (tecla) {
    case Qt::Key_F1:
        return AcaoTecla::AbreFecha;
    case Qt::Key_F2:
        return soCtrl ? AcaoTecla::FocaLote : AcaoTecla::Produto;
    case Qt::Key_F3:
        return soCtrl ? AcaoTecla::FocaProduto : AcaoTecla::Especie;
    case Qt::Key_F4:
        return AcaoTecla::Tipificacao;
    case Qt::Key_F5:
        return AcaoTecla::Confirma;
    case Qt::Key_F6:
        return AcaoTecla::Qualidade;
    case Qt::Key_F7:
        return AcaoTecla::Peso;
    case Qt::Key_F8:
        return AcaoTecla::Gancheira;
    case Qt::Key_F9:
        return AcaoTecla::Tara;
    case Qt::Key_F10:
        return soAlt ? AcaoTecla::EstornaEtiqueta : AcaoTecla::Ultima;
    case Qt::Key_F11:
        return AcaoTecla::Lote;
    case Qt::Key_F12:
        return soAlt ? AcaoTecla::Parar : AcaoTecla::EtiquetaManual;
    case Qt::Key_E:
        if (m == (Qt::ControlModifier | Qt::ShiftModifier) && modoComLeitor(formaEntrada))
            return AcaoTecla::CodigoDigitado;
        return AcaoTecla::Nenhuma;
    default:
        return AcaoTecla::Nenhuma;
    }
}

} // namespace weighing::station
