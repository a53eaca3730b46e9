#pragma once

#include "Signal.h"

#include <map>
#include <string>

namespace soundgen {

// How one built-in sound is made: the loop's length in whole seconds and the
// function that fills it.
struct Recipe
{
    int seconds = 24;
    void (*make)(Stereo &out, Random &random) = nullptr;
};

using RecipeBook = std::map<std::string, Recipe>;

// The recipes by row name, gathered from the families below.
const RecipeBook &recipes();

void addNatureRecipes(RecipeBook &book);
void addWaterRecipes(RecipeBook &book);
void addCityRecipes(RecipeBook &book);
void addAsmrRecipes(RecipeBook &book);
void addNoiseRecipes(RecipeBook &book);
void addMusicRecipes(RecipeBook &book);

// The notification chime, a few seconds long.
Stereo chime();

} // namespace soundgen
