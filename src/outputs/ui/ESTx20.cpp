#include "outputs/ui/ESTx20.h"

#include "controls/ui/JanelaPrincipal.h"
#include "model/ModuleVAR.h"
#include "outputs/EsquemasResultados.h"
#include "outputs/ui/FigurasResultados.h"

#include <QByteArray>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include <type_traits>

namespace {

constexpr int Lances = 2;
constexpr int AlturaLinha = 20;

QString nome(const char* prefixo, int k, int j)
{
    return QString::fromLatin1(prefixo) + QString::number(k) + QString::number(j);
}

QLabel* rotulo(QWidget* pai, const char* texto)
{
    return new QLabel(QString::fromUtf8(texto), pai);
}

// Flight k as the table of the rows has it, the pictures' source; only the positive bars' role is written this
// window's own way.
EsquemasResultados::Elemento Lance(int k)
{
    EsquemasResultados::Elemento e = *EsquemasResultados::Procura(QStringLiteral("020"))->linhas[k - 1].elemento;
    for (EsquemasResultados::Posicao& p : e.posicoes)
        if (p.papel && qstrcmp(p.papel, "As Positiva ( Asy + )") == 0)
            p.papel = "As Positiva ( Asy +)";
    return e;
}

} // namespace

ESTx20::ESTx20()
    : JanelaResultados(QStringLiteral("20"), QStringLiteral("Com 4 (Quatro) Apoios "), SemLinhas {})
{
    for (int k = 1; k <= Lances; ++k)
        SSTabRes->addTab(lance(k), QStringLiteral("%1º Lance").arg(k));
    SSTabRes->addTab(consumo(), QStringLiteral("Consumo"));

    connect(SSTabRes, &QTabWidget::currentChanged, this, [](int aba) {
        if (aba == Lances)
            JanelaPrincipal::Atual().CalcConsumo(ModeloEscada.CodigoConcepcao);
    });
}

QWidget* ESTx20::lance(int k)
{
    QWidget* pagina = Pagina(k, Lance(k), 4, 2, 3, 150);
    auto campo = [pagina](auto*& membro, const char* prefixo, int k, int j) {
        membro = pagina->findChild<std::remove_reference_t<decltype(*membro)>*>(nome(prefixo, k, j));
    };
    for (int j = 1; j <= 4; ++j)
        campo(tsRESREAMOMVAL[k][j], "tsRESREAMOMVAL", k, j);
    for (int j = 1; j <= 2; ++j)
        campo(tsRESREAMOMID[k][j], "tsRESREAMOMID", k, j);
    for (int p = 1; p <= 3; ++p) {
        campo(tsRESARMAS[k][p], "tsRESARMAS", k, p);
        campo(tsRESARMN[k][p], "tsRESARMN", k, p);
        campo(tsRESARMNB[k][p], "tsRESARMNB", k, p);
        campo(tsRESARMFI[k][p], "tsRESARMFI", k, p);
        campo(tsRESARMESP[k][p], "tsRESARMESP", k, p);
        campo(tsRESARMCOMP[k][p], "tsRESARMCOMP", k, p);
    }
    return pagina;
}

QWidget* ESTx20::consumo()
{
    auto* pagina = new QWidget(SSTabRes);
    auto* g = new QGridLayout(pagina);
    g->setContentsMargins(8, 16, 8, 8);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(6);
    static const char* const colunas[] = {"Ferro (Kg)", "Concreto (m³)", "Formas (m²)"};
    static const char* const linhas[] = {"1º Lance", "2º Lance", "Total"};
    for (int c = 0; c < 3; ++c) {
        QLabel* cabeca = rotulo(pagina, colunas[c]);
        cabeca->setAlignment(Qt::AlignCenter);
        g->addWidget(cabeca, 0, c + 1);
    }
    QLabel** tipos[] = {tsLANCONFE, tsLANCONCON, tsLANCONFOR};
    static const char* const prefixos[] = {"tsLANCONFE", "tsLANCONCON", "tsLANCONFOR"};
    for (int k = 1; k <= Lances + 1; ++k) {
        const bool total = k > Lances;
        g->addWidget(rotulo(pagina, linhas[k - 1]), k, 0);
        for (int c = 0; c < 3; ++c) {
            auto* r = new QLabel(QStringLiteral("0"), pagina);
            r->setObjectName(QString::fromLatin1(prefixos[c]) + (total ? QStringLiteral("TOT") : QString::number(k)));
            r->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            r->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            r->setFixedHeight(AlturaLinha);
            r->setMinimumWidth(76);
            tipos[c][total ? 0 : k] = r;
            g->addWidget(r, k, c + 1);
        }
    }
    g->setRowStretch(Lances + 2, 1);
    g->setColumnStretch(4, 1);
    return pagina;
}

QPixmap ESTx20::FiguraPlanta(QSize tamanho) const
{
    return FigurasResultados::FiguraPlanta(QStringLiteral("020"), Numeros(), nullptr, tamanho);
}

void ESTx20::resizeEvent(QResizeEvent* e)
{
    JanelaResultados::resizeEvent(e);
    JanelaPrincipal& m = JanelaPrincipal::Atual();
    if (!m.Carregada())
        return;
    if (m.LarguraDoPasso() > 0)
        m.ChildResize(this);
}
