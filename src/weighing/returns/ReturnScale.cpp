/*
 * Turns scale frames into weights and a state for the confirmation button. Nova_Pesagem is only
 * ever set here, so code outside the class must clear it after a return.
 */
#include "weighing/returns/ReturnScale.h"

namespace weighing::returns {

void ReturnScale::configurar(const devices::TParametrizacaoPeriferico &p)
{
    devices::configurarBalanca(m_balanca, p);
    m_sobDemanda = p.protocoloBalancaPrix == 1;
}

std::optional<ReturnScale::Leitura> ReturnScale::ler(const QString &quadro, qint64 tara,
                                                     bool automatico)
{
    if (!Pesando)
        return std::nullopt;
    m_balanca.processarString(quadro);
    if (!m_balanca.StringProcessada())
        return std::nullopt;
    Leitura l;
    l.bruto = m_balanca.PesoGramas();
    l.liquido = l.bruto - tara;
    l.estavel = m_balanca.PesoEstavel();
    const Botao ocioso = m_sobDemanda ? Botao::Habilitado : Botao::Ocioso;
    if (l.estavel) {
        // With a minimum of 200, a stable 150 arms the next return and a stable 5000 after it may
        // confirm.
        if (!Nova_Pesagem && (l.bruto == 0 || l.bruto <= PesoMinimoNovaPesagem)) {
            Nova_Pesagem = true;
            l.botao = ocioso;
        }
        if (l.bruto <= 0)
            return l;
        if (!Nova_Pesagem || l.bruto < PesoMinimoNovaPesagem)
            l.botao = ocioso;
        else
            l.botao = automatico ? Botao::Confirmar : Botao::Habilitado;
        return l;
    }
    // An unstable frame arms only strictly below the minimum and never confirms.
    if (!Nova_Pesagem && l.bruto < PesoMinimoNovaPesagem)
        Nova_Pesagem = true;
    l.botao = ocioso;
    return l;
}

} // namespace weighing::returns
