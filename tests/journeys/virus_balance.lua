-- Games on the hall's virus terminal: a careful player wins most, a reckless one loses most.
local virus = require "_puzzles/virus"
local terminal = virus.terminals.game

local function play(turn, games)
  local won, fresh = 0, true
  for _ = 1, games do
    if fresh then
      virus.start(terminal)
      virus.use(terminal)
    end
    virus.hack(terminal)
    local ended = virus.play_out(terminal, turn)
    fresh = ended == "won"
    if fresh then
      won = won + 1
    else
      tap "VirusGameScreen/Lost/Again"
      wait(0.3)
    end
  end
  return won
end

local careful = play(virus.best_turn, 10)
local reckless = play(virus.reckless_turn, 10)
log(("careful won %d of 10, reckless %d of 10"):format(careful, reckless))
expect(careful >= 6, "a careful player wins most games")
expect(reckless <= 4, "a reckless one loses most")
