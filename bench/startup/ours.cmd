{build}/qelta-view --do ""
