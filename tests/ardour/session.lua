-- Inserts the plug-in on a track, sets its volume, listens, saves, reloads, and looks and listens again.
-- Then the same for a change made on top of a preset, whose volume is -20 dB.
-- The argument is a folder for the session.

local folder = arg[1]
local volume = -30 -- dB
local normalised = (volume + 48) / 54

local function startEngine()
    assert(AudioEngine:set_backend("None (Dummy)", "", ""), "no dummy backend")
    AudioEngine:set_device_name("Uniform White Noise")
end

local function findParameter(insert, name)
    local plugin = insert:plugin(0)

    for index = 0, plugin:parameter_count() - 1 do
        if plugin:parameter_label(index) == name then
            return index
        end
    end

    error("no parameter " .. name)
end

--- The track's peak in dB, once the meter has had a second of steady signal.
local function listen(track)
    track:monitoring_control():set_value(ARDOUR.MonitorChoice.MonitorInput, PBD.GroupControlDisposition.NoGroup)
    sleep(1)
    track:peak_meter():reset_max()
    sleep(1)
    return track:peak_meter():meter_level(0, ARDOUR.MeterType.MeterMaxPeak)
end

local function expectNear(what, actual, expected, tolerance)
    assert(math.abs(actual - expected) <= tolerance, string.format("%s is %g, not %g", what, actual, expected))
end

startEngine()
create_session(folder, "test", 48000)
assert(Session, "cannot create a session")

local track = Session:new_audio_track(2, 2, nil, 1, "Guitar", ARDOUR.PresentationInfo.max_order,
                                      ARDOUR.TrackMode.Normal, true):front()
local dryLevel = listen(track)
assert(dryLevel > -30, "no noise on the track")

local insert = ARDOUR.LuaAPI.new_plugin(Session, "ZelMultiEffect", ARDOUR.PluginType.VST3, "")
assert(not insert:isnil(), "Ardour did not find the plug-in")
assert(track:add_processor_by_index(insert, 0, nil, true) == 0, "cannot insert the plug-in")
expectNear("the number of parameters, with JUCE's bypass", insert:to_insert():plugin(0):parameter_count(), 1151, 0)

-- By default In reaches Out at a gain of 0.95.
local cableGain = 20 * math.log(0.95, 10)
local wetLevel = dryLevel + volume + cableGain
local index = findParameter(insert:to_insert(), "GLOBALMIXVOLUME")
assert(ARDOUR.LuaAPI.set_processor_param(insert, index, normalised), "cannot set the volume")
expectNear("the level", listen(track), wetLevel, 0.1)

local function reloadAndExpectTheVolume(what)
    assert(Session:save_state("", false, false, false, false, false) == 0, "cannot save")
    track, insert = nil, nil
    collectgarbage()
    close_session()

    startEngine()
    load_session(folder, "test")
    assert(Session, "cannot reload the session")

    track = Session:route_by_name("Guitar"):to_track()
    insert = track:nth_plugin(0)
    sleep(0.5)
    expectNear("the volume " .. what, ARDOUR.LuaAPI.get_processor_param(insert, index), normalised, 1e-4)
    insert:to_insert():enable(true)
    expectNear("the level " .. what, listen(track), wetLevel, 0.1)
end

reloadAndExpectTheVolume("after a reload")

-- Ardour remembers the preset, and selects it again just before it restores the state.
assert(insert:to_insert():plugin(0):load_preset(insert:to_insert():plugin(0):preset_by_label("P2")), "no preset P2")
expectNear("the preset's level", listen(track), dryLevel - 20 + cableGain, 0.1)
assert(ARDOUR.LuaAPI.set_processor_param(insert, index, normalised), "cannot set the volume")
expectNear("the level on top of the preset", listen(track), wetLevel, 0.1)

reloadAndExpectTheVolume("after a preset and a reload")
reloadAndExpectTheVolume("after a preset and two reloads")

insert:to_insert():enable(false)
sleep(0.5)
reloadAndExpectTheVolume("after a preset and a reload in bypass")

track, insert = nil, nil
collectgarbage()
close_session()
print(string.format("PASSED in Ardour: noise at %.2f dB comes out of every reloaded session at %.2f dB", dryLevel, wetLevel))
