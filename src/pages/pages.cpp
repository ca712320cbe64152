/*
 * Builds the list of window kinds by pairing page descriptions with an optional attach step; the
 * pages given attachScrollingLayout gain its scroll bar handling, while the other form pages are
 * listed with a description alone.
 */
#include "pages.h"

#include "mainmenu.h"
#include "scrollinglayout.h"

std::vector<WindowKind> allWindowKinds()
{
    return {
        mainMenuKind(),
        {evo3Description(), attachScrollingLayout},
        {evo4Description(), attachScrollingLayout},
        {evo7Description(), attachScrollingLayout},
        {form4Description()},
        {evoHistoryDescription(), attachScrollingLayout},
        {f355Description(), attachScrollingLayout},
        {form5Description()},
        {form1Description(), attachScrollingLayout},
        {form6Description()},
        {motoRexDescription(), attachScrollingLayout},
        {form7Description()},
        {form2Description()},
        {form3Description()},
        {form8Description()},
    };
}
