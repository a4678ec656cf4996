#pragma once
// The eighteen pages of the user guide, Page1 to Page18: each shows its
// file "UserGuidHtml/UserGuid_html<N>.html" and nothing else.

#include "workflow/PageBase.h"

template <int N>
class UserGuidePage : public PageBase
{
public:
    explicit UserGuidePage(QWidget* parent = nullptr)
        : PageBase(parent)
    {
        loadGuideFile(QStringLiteral("UserGuidHtml/UserGuid_html%1.html").arg(N));
    }
};

using Page1 = UserGuidePage<1>;
using Page2 = UserGuidePage<2>;
using Page3 = UserGuidePage<3>;
using Page4 = UserGuidePage<4>;
using Page5 = UserGuidePage<5>;
using Page6 = UserGuidePage<6>;
using Page7 = UserGuidePage<7>;
using Page8 = UserGuidePage<8>;
using Page9 = UserGuidePage<9>;
using Page10 = UserGuidePage<10>;
using Page11 = UserGuidePage<11>;
using Page12 = UserGuidePage<12>;
using Page13 = UserGuidePage<13>;
using Page14 = UserGuidePage<14>;
using Page15 = UserGuidePage<15>;
using Page16 = UserGuidePage<16>;
using Page17 = UserGuidePage<17>;
using Page18 = UserGuidePage<18>;
