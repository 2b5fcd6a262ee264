#pragma once

#include "processor/Nodes.h"
#include "processor/ParameterIDs.h"

/** One preset. Its values are in the parameters' own units, never normalised. */
struct ZelProgram
{
    explicit ZelProgram (juce::String presetName) : name (std::move (presetName))
    {
        for (auto& row : connectionVolumes)
            row.fill (0.95f);
    }

    bool operator== (const ZelProgram&) const = default;

    PerNode<std::array<float, numStems>> parameterValues {}; // by node, then Stem; row 0 holds the global values
    RoutingMatrix connections {};
    PerConnection<float> connectionVolumes {};
    PerNode<int> positionsX {}, positionsY {};
    juce::String name;
};

/** Calls visit (key, place) for each of a preset's values, in the order of the preset file.

    The key is the ID of the value's parameter, and the place is a reference to a float or an int in the program. Every
    parameter has a key except the effect types of In and Out.
*/
template <typename Program, typename Visitor>
void forEachPresetKey (Program& program, Visitor visit)
{
    for (size_t column = 0; column < numStems; ++column)
    {
        const auto stem = (Stem) column;

        if (isGlobal (stem))
            visit (stemID (stem), program.parameterValues[0][column]);
        else
            for (int slot = firstSlot; slot <= lastSlot; ++slot)
                visit (nodeID (stem, slot), program.parameterValues[slot][column]);
    }

    const auto visitPairs = [&] (const juce::String& prefix, auto& table)
    { forEachNodePair ([&] (int from, int to) { visit (connectionID (prefix, from, to), table[from][to]); }); };

    visitPairs (EffectConnVolStr, program.connectionVolumes);
    visitPairs (EffectConnStr, program.connections);

    for (int node = 0; node < numNodes; ++node)
    {
        visit (nodeID (EffectCoordXStr, node), program.positionsX[node]);
        visit (nodeID (EffectCoordYStr, node), program.positionsY[node]);
    }
}

/** Stores a finite value in a place of a preset, as the nearest float that the place can hold, truncated for an int. */
template <typename Place>
void storePresetValue (Place& place, double value)
{
    constexpr auto limit = std::is_integral_v<Place> ? 1.0e9 : (double) std::numeric_limits<float>::max();
    place = (Place) (float) std::clamp (value, -limit, limit);
}

/** A preset that holds valueOf (key) in every place. */
template <typename Lookup>
ZelProgram createProgram (const juce::String& name, Lookup valueOf)
{
    ZelProgram program (name);
    forEachPresetKey (program, [&] (const juce::String& key, auto& place) { storePresetValue (place, valueOf (key)); });
    return program;
}
