"""The colours the game gives a guess, in the codes the programs read (1
green, 2 yellow, 3 grey), for the scripts that play the built programs."""


def colours(guess, answer):
    """The codes of `guess` against `answer`: a letter is yellow only while the
    answer holds copies of it that no green or earlier yellow has taken."""
    codes, spare = ["3"] * 5, {}
    for i in range(5):
        if guess[i] == answer[i]:
            codes[i] = "1"
        else:
            spare[answer[i]] = spare.get(answer[i], 0) + 1
    for i in range(5):
        if codes[i] != "1" and spare.get(guess[i], 0) > 0:
            codes[i] = "2"
            spare[guess[i]] -= 1
    return "".join(codes)
