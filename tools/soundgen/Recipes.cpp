/*
 * Gathers all families into one book on the first call to recipes() and returns that same book
 * afterwards.
 */
#include "Recipes.h"

namespace soundgen {

const RecipeBook &recipes()
{
    static const RecipeBook book = [] {
        RecipeBook b;
        addNatureRecipes(b);
        addWaterRecipes(b);
        addCityRecipes(b);
        addAsmrRecipes(b);
        addNoiseRecipes(b);
        addMusicRecipes(b);
        return b;
    }();
    return book;
}

} // namespace soundgen
