#pragma once

#include <juce_core/juce_core.h>

#include <array>

/** The graph's nodes: In, the eleven effect slots, and Out. */
constexpr int inNode = 0, firstSlot = 1, lastSlot = 11, outNode = 12, numNodes = 13;

constexpr bool isSlot (int node) noexcept
{
    return node >= firstSlot && node <= lastSlot;
}

/** A table with one entry for each node, indexed by node number. */
template <typename Entry>
struct PerNode : std::array<Entry, numNodes>
{
    Entry& operator[] (int node) noexcept { return this->data()[checked (node)]; }
    const Entry& operator[] (int node) const noexcept { return this->data()[checked (node)]; }

private:
    static int checked (int node) noexcept
    {
        jassert (juce::isPositiveAndBelow (node, numNodes));
        return node;
    }
};

/** A table indexed by source node, then by destination node. */
template <typename Entry>
using PerConnection = PerNode<PerNode<Entry>>;

/** 1 where the source feeds the destination, 0 elsewhere. */
using RoutingMatrix = PerConnection<int>;

/** Calls visit (source, destination) for all pairs of nodes, source by source. */
template <typename Visitor>
void forEachNodePair (Visitor visit)
{
    for (int source = 0; source < numNodes; ++source)
        for (int destination = 0; destination < numNodes; ++destination)
            visit (source, destination);
}
