#include "shell/ui/ChecagensGeometria.h"

#include "controls/NumberBox.h"
#include "controls/Util.h"
#include "controls/ui/BotaoImagem.h"
#include "controls/ui/CorDoTexto.h"
#include "geometry/ui/ESTGEOMET.h"
#include "loads/PesoProprio.h"
#include "loads/ui/ESTCARGAS.h"
#include "model/ModuleVAR.h"
#include "model/TS_Files.h"
#include "model/TS_OBJ.h"
#include "model/ui/LeGeometria.h"
#include "platform/Mensagens.h"
#include "settings/TS_Cfg.h"
#include "shell/ui/MDIMAIN.h"
#include "shell/ui/TS_Buttons.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

namespace TS_Buttons {
namespace {

const QString STOP = QStringLiteral("STOP"), WAIT = QStringLiteral("WAIT"), ATENCAO = QStringLiteral("ATENÇÃO!");
const QChar CR(13);

double valor(const QLineEdit* caixa, const char* formato)
{
    return NumberBox::ValorNumerico(caixa->text(), QString::fromLatin1(formato));
}

void gravaLance(const char* campo, const QVariant& v, int lance)
{
    TS_OBJ::GravaProjeto(QStringLiteral("tsLAN"), QString::fromLatin1(campo), v, QString::number(lance));
}

ResultadoValidacao falha(QLineEdit* caixa, int codigo, const QString& mensagem)
{
    MarcaCaixa(caixa, true);
    return {codigo, mensagem, caixa};
}

// The riser and the steps of a flight in whole centimetres, with its landing part when it has one.
double elevacao(ESTGEOMET* g, int i, int n)
{
    const float E = float(valor(g->tsGEODEFDEGE[i], "0.00"));
    const float P = i < n ? float(NumberBox::ValorNumerico(ModeloEscada.NDP * E, 2)) : 0.0f;
    return NumberBox::ValorNumerico(valor(g->tsGEODEFDEGE[i], "0.00") * valor(g->tsGEODEFDEGN[i], "0") + P, "0");
}

ResultadoValidacao comprimentos(ESTGEOMET* g, int n)
{
    const float Lx = float(valor(g->tsGEOLX, "0.00"));
    const bool adjacentes = ModeloEscada.CodigoConcepcao.right(2).toInt() >= 50;
    for (int i = 1; i <= n; ++i) {
        QLineEdit* caixa = g->tsGEODEFGEOLY[i];
        const float LY = float(valor(caixa, "0.00"));
        const bool ultimo = i == n;
        const bool valido = LY <= 20 && (ultimo ? LY > 0 && (!adjacentes || LY > Lx) : LY > Lx);
        if (valido) {
            MarcaCaixa(caixa, false);
            if (g->tsGEODEFGEO->isChecked())
                gravaLance("tsLANLY", LY, i);
            continue;
        }
        const QString lance = QString::number(i);
        QString mensagem;
        if ((!ultimo || adjacentes) && LY <= Lx)
            mensagem = " O Comprimento do " + lance + "º Lance deve ser maior que a" + CR + "Largura [ "
                + NumberBox::TextoDoNumero(Lx) + " ]";
        else if (ultimo && LY <= 0)
            mensagem = "O Comprimento do " + lance + "º Lance deve ser maior que zero.";
        if (LY > 20)
            mensagem = "Comprimento do " + lance + "º Lance acima do" + CR + "Limite máximo permitido [ 20 ]";
        return falha(caixa, 3 + i, mensagem);
    }
    return {};
}

ResultadoValidacao degraus(ESTGEOMET* g, int n)
{
    const bool gravar = g->tsGEODEFDEG->isChecked();
    double T = 0;
    for (int i = 1; i <= n; ++i) {
        const QString lance = QString::number(i);
        const float E = float(valor(g->tsGEODEFDEGE[i], "0.00"));
        const float S = float(valor(g->tsGEODEFDEGS[i], "0.00"));
        const qint16 N = qint16(valor(g->tsGEODEFDEGN[i], "0"));
        const qint16 EI = qint16(TS_Cfg::Vigente("tsCFGESPELINI"));
        const qint16 EF = qint16(TS_Cfg::Vigente("tsCFGESPELFIN"));

        if (E < EI || E > EF) {
            const QString m = E < EI ? "Espelho do " + lance + "º Lance deve ser maior ou igual ao" + CR
                    + "Tamanho Inicial do Espelho da Escada [ " + QString::number(EI) + " ]"
                                     : "Espelho do " + lance + "º Lance deve ser menor ou igual ao" + CR
                    + "Tamanho Final do Espelho da Escada [ " + QString::number(EF) + " ]";
            return falha(g->tsGEODEFDEGE[i], 7 + i, m);
        }
        MarcaCaixa(g->tsGEODEFDEGE[i], false);
        if (gravar)
            gravaLance("tsLANE", E, i);

        if (S < E || S > 99.99f) {
            const QString m = S >= E ? "Piso do " + lance + "º Lance acima do" + CR + "Limite Máximo Permitido [ 99"
                    + Util::SimboloDecimal() + "99 ]"
                                     : "Piso do " + lance + "º Lance deve ser maior ou igual ao" + CR + "Espelho do "
                    + lance + "º Lance [ " + NumberBox::TextoDoNumero(valor(g->tsGEODEFDEGE[i], "0.00")) + " ]";
            return falha(g->tsGEODEFDEGS[i], 11 + i, m);
        }
        MarcaCaixa(g->tsGEODEFDEGS[i], false);
        if (gravar)
            gravaLance("tsLANS", S, i);

        if (N < 2 || N > 99) {
            const QString m = N > 1
                ? "Número de Degraus do " + lance + "º Lance acima do" + CR + "Limite Máximo Permitido [ 99 ]"
                : "Número de Degraus do " + lance + "º Lance abaixo do" + CR + "Limite Mínimo Permitido [ 2 ]";
            return falha(g->tsGEODEFDEGN[i], 15 + i, m);
        }
        MarcaCaixa(g->tsGEODEFDEGN[i], false);
        if (gravar)
            gravaLance("tsLANN", N, i);

        T += elevacao(g, i, n) / 100;
    }
    T = NumberBox::ValorNumerico(T, 2);
    const QString total = NumberBox::TextoDoNumero(T);
    if (T < 1)
        return {20,
            "O Desnível Total Calculado ( " + total + "m )  é menor que o" + CR + "Limite Mínimo Permitido [ 1m ]",
            g->tsGEODEFDEGE[1]};
    if (T > 10)
        return {20,
            "O Desnível Total Calculado ( " + total + "m )  é maior que o" + CR + "Limite Máximo Permitido [ 10m ]",
            g->tsGEODEFDEGE[1]};
    const double Lvt = valor(g->tsGEOLVT, "0.00");
    if (Lvt == T)
        return {};
    return {21,
        "    O Desnível Total Calculado ( " + total + (Lvt < T ? "m )  é maior que o" : "m )  é menor que o ") + CR
            + "Desnível Total anteriormente definido ( " + NumberBox::TextoDoNumero(Lvt) + "m )  ." + CR + CR
            + "    Deseja continuar?",
        g->tsGEODEFDEGE[1]};
}

void escreveDegrausPatamar(QLineEdit* const caixas[4])
{
    const QString ndp = NumberBox::TextoDoNumero(NumberBox::ValorNumerico(ModeloEscada.NDP, "0"));
    for (int k = 1; k <= 3; ++k)
        caixas[k]->setText(ndp);
}

} // namespace

int AvisaErroValidacao(const ResultadoValidacao& r)
{
    Mensagens& m = Mensagens::Atual();
    m.Beep();
    if (r.Codigo == 21) {
        const int resposta = m.Pergunta(Mensagens::Icone::Exclamacao, ATENCAO, r.Mensagem);
        if (resposta == Mensagens::Sim) {
            ESTGEOMET* g = Janela<ESTGEOMET>();
            g->MostraPainel(g->FrameGeo);
            AplicaDadosComplementares();
            EstadoBotao(g->ButtonComplToGeo, WAIT);
        } else if (r.Controle) {
            r.Controle->setFocus();
        }
        return resposta;
    }
    m.Critica(ATENCAO, r.Mensagem);
    if (r.Controle)
        r.Controle->setFocus();
    return 1; // OK
}

ResultadoValidacao ValidaDadosObrigatorios()
{
    ESTGEOMET* g = Janela<ESTGEOMET>();
    EstadoBotao(g->ButtonObrigToCompl, STOP);
    BloqueiaSalvar(SemSalvar::Geometria);
    const QString sep = Util::SimboloDecimal();
    struct Limite {
        QLineEdit* caixa;
        double minimo, maximo;
        int codigo;
        const char* campo;
        QString abaixo, acima;
    };
    const Limite limites[] = {
        {g->tsGEOLVT, 1, 10, 1, "tsESTLVT", "Desnível Total abaixo do" + QString(CR) + "Limite Mínimo Permitido [ 1 ]",
            "Desnível Total acima do" + QString(CR) + "Limite Máximo Permitido [ 10 ]"},
        {g->tsGEOLX, 0.4, 5, 2, "tsESTLX",
            "Largura abaixo do" + QString(CR) + "Limite Mínimo Permitido [ 0" + sep + "4 ]",
            "Largura acima do" + QString(CR) + "Limite Máximo Permitido [ 5 ]"},
        {g->tsGEOSL, 0, 9.99, 3, "tsESTSL", "Largura abaixo do" + QString(CR) + "Limite Mínimo Permitido [ 0 ]",
            "Largura acima do" + QString(CR) + "Limite Máximo Permitido [ 9" + sep + "99 ]"},
    };
    for (const Limite& l : limites) {
        if (l.caixa == g->tsGEOSL && l.caixa->isHidden())
            continue;
        const double v = valor(l.caixa, "0.00");
        if (v < l.minimo || v > l.maximo)
            return falha(l.caixa, l.codigo, valor(l.caixa, "0.00") < l.minimo ? l.abaixo : l.acima);
        MarcaCaixa(l.caixa, false);
        TS_OBJ::GravaProjeto(QStringLiteral("tsEST"), QString::fromLatin1(l.campo), v);
    }
    EstadoBotao(g->ButtonObrigToCompl, WAIT);
    LiberaSalvar();
    return {};
}

ResultadoValidacao ValidaLances()
{
    ESTGEOMET* g = Janela<ESTGEOMET>();
    const int n = TS_OBJ::LancesComDados(ModeloEscada.CodigoConcepcao);
    EstadoBotao(g->ButtonComplToGeo, STOP);
    BloqueiaSalvar(SemSalvar::Lances);
    const ResultadoValidacao r = TS_OBJ::DefineGeometria ? comprimentos(g, n) : degraus(g, n);
    if (r.Codigo == 0) {
        EstadoBotao(g->ButtonComplToGeo, WAIT);
        LiberaSalvar();
    }
    return r;
}

ResultadoValidacao VerificaGeometriaCalculada()
{
    ESTGEOMET* g = Janela<ESTGEOMET>();
    const int n = TS_OBJ::LancesComDados(ModeloEscada.CodigoConcepcao);
    ResultadoValidacao r;
    EstadoBotao(g->ButtonGeoToCargas, WAIT);
    LiberaSalvar();
    struct Linha {
        QLineEdit* const* caixas;
        const char* formato;
    };
    const Linha linhas[]
        = {{g->tsGEOCALE, "0.00"}, {g->tsGEOCALS, "0.00"}, {g->tsGEOCALN, "0"}, {g->tsGEOCALLV, "0.00"},
            {g->tsGEOCALLH, "0.00"}, {g->tsGEOCALLP, "0.00"}, {g->tsGEOCALHM, "0.00"}, {g->tsGEOCALALFA, "0.00"}};
    for (int i = 1; i <= n; ++i)
        for (const Linha& l : linhas) {
            // A value the solve could not give as a number (a flight without horizontal run) is refused as a
            // negative one; an empty box reads 0.
            const QString& texto = l.caixas[i]->text();
            const bool invalido
                = valor(l.caixas[i], l.formato) < 0 || (!texto.isEmpty() && !NumberBox::TextoNumerico(texto));
            MarcaCaixa(l.caixas[i], invalido);
            if (invalido)
                r.Codigo = 22;
        }
    // A refused solve left an older geometry in the panel, or none.
    if (g->GeometriaRecusada())
        r.Codigo = 22;
    if (r.Codigo == 22) {
        EstadoBotao(g->ButtonGeoToCargas, STOP);
        BloqueiaSalvar(SemSalvar::GeometriaCalculada);
        r.Mensagem = QStringLiteral("A Geometria Calculada apresenta valores inválidos.") + CR
            + QStringLiteral("Redefina os Dados Obrigatórios e/ou Complementares.");
    }
    return r;
}

bool ObrigParaCompl()
{
    const ResultadoValidacao r = ValidaDadosObrigatorios();
    if (r.Codigo != 0) {
        Mensagens::Atual().Beep();
        if (r.Controle)
            r.Controle->setFocus();
        Mensagens::Atual().Critica(ATENCAO, r.Mensagem);
        return false;
    }
    ESTGEOMET* g = Janela<ESTGEOMET>();
    escreveDegrausPatamar(g->tsGEODEFDEGNDP);
    g->MostraPainel(g->FrameCompl);
    if (!g->tsGEODEFGEO->isChecked() && !g->tsGEODEFDEG->isChecked())
        TS_OBJ::DefineGeometria = true;
    (TS_OBJ::DefineGeometria ? g->tsGEODEFGEO : g->tsGEODEFDEG)->setChecked(true);
    EstadoBotao(g->ButtonComplToObrig, WAIT);
    ValidaLances();
    return true;
}

bool ComplParaGeo()
{
    const ResultadoValidacao r = ValidaLances();
    if (r.Codigo == 0)
        return AplicaDadosComplementares();
    const int n = TS_OBJ::LancesComDados(ModeloEscada.CodigoConcepcao);
    if (AvisaErroValidacao(r) != Mensagens::Sim)
        return false;
    // The total rise becomes the one the steps give.
    ESTGEOMET* g = Janela<ESTGEOMET>();
    g->tsGEOLVT->setText(QStringLiteral("0"));
    for (int i = 1; i <= n; ++i)
        g->tsGEOLVT->setText(NumberBox::TextoDoNumero(valor(g->tsGEOLVT, "0.00") + elevacao(g, i, n) / 100));
    return true;
}

bool AplicaDadosComplementares()
{
    ESTGEOMET* g = Janela<ESTGEOMET>();
    // The mean thickness of the step data follows the slab thickness shown, as for plan lengths.
    ModeloEscada.H = float(valor(g->tsGEOH, "0"));
    const QString ndp = NumberBox::TextoDoNumero(NumberBox::ValorNumerico(ModeloEscada.NDP, "0"));
    g->tsGEOCALNDP[1]->setText(ndp);
    for (int k = 2; k <= 3; ++k)
        if (!g->tsGEOCALNDP[k]->isHidden())
            g->tsGEOCALNDP[k]->setText(ndp);
    const bool comprimentos = g->tsGEODEFGEO->isChecked();
    g->Command1->setVisible(comprimentos);
    g->Command2->setVisible(comprimentos);
    if (comprimentos)
        g->CalculaGeometria();
    else if (!g->CalculaCaixa())
        return false;
    g->PreencheOutroModo();
    EstadoBotao(g->ButtonGeoToCompl, WAIT);
    EstadoBotao(g->ButtonGeoToCargas, WAIT);
    g->MostraPainel(g->FrameGeo);
    return true;
}

bool VerificaGeometria()
{
    const ResultadoValidacao r = VerificaGeometriaCalculada();
    if (r.Codigo == 0)
        return true;
    Mensagens::Atual().Critica(ATENCAO, r.Mensagem);
    return false;
}

void MostraCargas()
{
    LeGeometria();
    TModeloEscada& m = ModeloEscada;
    m.EspessuraPatamar = m.NDP > 0 ? m.HM[1] : m.H;
    CalculaPesoProprio();
    ESTCARGAS* w = Janela<ESTCARGAS>();
    w->tsCGAI->setText(NumberBox::TextoDoNumero(NumberBox::ValorNumerico(m.PesoProprio, "0.00")));
    w->MostraDiagrama();
    Janela<MDIMAIN>()->MostraFilha(w);
}

} // namespace TS_Buttons
