#include "geometry/ui/FigurasGeometria.h"

#include "geometry/DiagramaCargas.h"
#include "geometry/ui/ESTGEOMET.h"
#include "geometry/ui/FormPicture.h"
#include "loads/ui/ESTCARGAS.h"

#include <QLabel>

void MostraFigurasGeometria(const QString& codigo, int degrausPatamar)
{
    ESTGEOMET* geo = Janela<ESTGEOMET>();
    const FormPicture* figuras = Janela<FormPicture>();
    const bool escada = codigo.left(1) == QLatin1String("0");
    // The labels centre their pictures in the boxes.
    geo->ImgPerfil->setPixmap(figuras->Figura(escada ? QStringLiteral("IePerfGeo") : QStringLiteral("Irperfgeo")));
    // Plan pictures by shape: stair with 0, 1 or 2 landing steps, then ramp.
    static const char* const planta[6][4] = {
        {"IPic000Geo", "IPic000Geo", "IPic000Geo", "IPic100Geo"},
        {"IPic010Geo", "IPic010Geo", "IPic010Geo", "IPic110Geo"},
        {"IPic020geo0pt", "IPic020Geo1pt", "IPic020Geo2pt", "IPIC120Geo"},
        {"IPic030Geo0pt", "IPic030Geo1pt", "IPic030Geo2pt", "IPic130Geo"},
        {"IPic040Geo0pt", "IPic040Geo1pt", "Ipic040Geo2pt", "Ipic140geo"},
        {"Ipic050Geo0pt", "Ipic050Geo0pt", "Ipic050Geo0pt", "IPic150Geo"},
    };
    bool ok = false;
    const int forma = codigo.mid(1, 1).toInt(&ok);
    if (!ok || forma < 0 || forma > 5)
        return;
    const int coluna = escada ? degrausPatamar : 3;
    if (coluna < 0 || coluna > 3)
        return;
    geo->ImgPlanta->setPixmap(figuras->Figura(QString::fromLatin1(planta[forma][coluna])));
}

void MostraDiagramaCargas(float j, float k, float L)
{
    ESTCARGAS* w = Janela<ESTCARGAS>();
    const FaixasCargas f = DiagramaCargas(j, k, L);
    const std::pair<const std::optional<QString>&, std::pair<QWidget*, QLabel*>> faixas[]
        = {{f.baixa, {w->piccgalow, w->lblcgalow}}, {f.media, {w->piccgamid, w->lblcgamid}},
            {f.alta, {w->piccgatop, w->lblcgatop}}};
    for (const auto& [texto, bloco] : faixas) {
        bloco.first->setVisible(texto.has_value());
        // A hidden band keeps its old caption.
        if (texto)
            bloco.second->setText(*texto);
    }
}
